#pragma once
// The first thing the player sees: the studio logo assembled on white over
// two seconds. The left part of the ribbon slides in, then the right part,
// then the emblem above them fades in; a little after two seconds the loading
// screen takes over. A tap does not shorten it.
#include <string>

#include "engine/Sprite.h"
#include "flow/ScreenLayer.h"
#include "screens/OpeningPreload.h"

class SplashScreen : public ScreenLayer {
public:
    static SplashScreen* create();

    void Update(float dt) override;
    // The logo's step for this frame, by the time since the splash began.
    void UpdateKXLogo(float dt);

    float getElapsed() const { return elapsed; }
    engine::Sprite* getLogoTop() const { return logoTop; }
    engine::Sprite* getLogoLeft() const { return logoLeft; }
    engine::Sprite* getLogoRight() const { return logoRight; }

    // How long the logo takes to come together before the loading screen follows.
    static constexpr float kSeconds = 2;

    std::string typeName() const override { return "SplashScreen"; }
    void dumpFields(engine::DumpWriter& out) const override;

protected:
    SplashScreen() = default;
    bool init() override;

    float elapsed = 0;
    float speedLeft = 0;
    float speedRight = 0;
    engine::Sprite* logoTop = nullptr;
    engine::Sprite* logoLeft = nullptr;
    engine::Sprite* logoRight = nullptr;
    // The emblem's opacity as it builds up: kept unrounded, so that a whole
    // second of small steps adds up to fully opaque at any frame rate.
    float topOpacity = 0;
    // Where the two slides end. The frames of a slide rarely add up to exactly
    // half a second, so each part is set on its end once its half second is
    // over: the ribbon always closes edge to edge, without a gap or an overlap.
    float leftEndX = 0;
    float rightEndX = 0;
    // The title's sheet and sounds and the big sheet, readied a little each
    // frame meanwhile; the title takes it over.
    OpeningPreload preload;
};
