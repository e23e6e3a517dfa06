#pragma once
// The overlay while a full-screen ad is asked for and on screen: the screen
// beneath is dimmed and paused, a circle turns. The ad manager takes it away
// when the ad closes; after 20 seconds without that, it tells the player to
// check the connection, resumes the screen beneath and takes itself away.
#include "engine/Sprite.h"
#include "flow/ScreenLayer.h"

class WaitingScreen : public ScreenLayer {
public:
    static WaitingScreen* create();
    // Asks the kit for a full-screen ad and waits for it over `screen`: the
    // overlay joins the running scene under "waiting" and the screen pauses
    // until the ad manager or the time-out resumes it.
    static void showAdOver(engine::Node* screen);
    void Update(float dt) override;

    std::string typeName() const override { return "WaitingScreen"; }
    void dumpFields(engine::DumpWriter& out) const override;

protected:
    WaitingScreen() = default;
    bool init() override;

    static constexpr float kDegreesTurnedPerSecond = 60;
    float angle = 0;  // degrees turned; also the clock of the time-out
    engine::Sprite* circle = nullptr;
};
