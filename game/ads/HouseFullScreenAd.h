#pragma once
// The game's own full-screen ad: over the whole window, a poster of one of the
// game's modes with its headline and a line about it. The close button comes
// after three seconds (a countdown stands in its place until then); the
// button or the back key then closes the ad. While it is up it takes every
// touch and key, and the game beneath stands still, as under a device's ad.
// Closing it reports the ad closed through the same path a device's kit uses.
#include "engine/Label.h"
#include "engine/Layer.h"
#include "rules/GameModes.h"
#include "widgets/ButtonGroup.h"
#include "widgets/ButtonX.h"

class HouseFullScreenAd : public engine::Node {
public:
    static HouseFullScreenAd* create(ModeId mode);
    // The seconds before the ad may be closed.
    static constexpr float kCloseAfter = 3;

    bool canClose() const { return shownFor >= kCloseAfter; }
    // Takes the ad away, lets the game beneath go on and reports the ad
    // closed; once, whatever asks for it. It works before the close button
    // shows too (the harness closes the ad as the kit would).
    void close();

    void update(float dt) override;
    void onExit() override;
    std::string typeName() const override { return "HouseFullScreenAd"; }
    void dumpFields(engine::DumpWriter& out) const override;

private:
    HouseFullScreenAd() = default;
    bool initForMode(ModeId mode);
    void addPoster(const engine::Size& win);
    void addCloseButton(const engine::Size& win);
    void holdGame();
    void releaseGame();

    ModeId mode = ModeId::Arcade;
    float shownFor = 0;  // seconds on screen
    bool closed = false;
    ButtonX* closeButton = nullptr;
    engine::Label* countdown = nullptr;  // the seconds left, where the button will be
    ButtonGroup buttons;
    engine::Node* heldScene = nullptr;  // retained: the scene paused under the ad
};
