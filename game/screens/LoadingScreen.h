#pragma once
// The title screen after the studio logo: the game's name hanging on two
// ropes over candy ground, "Tap to play" blinking. It preloads the music and
// the sound effects and starts the music when the player has it on. A tap
// anywhere opens the main menu or, on the very first run, the tutorial, and
// then creates the player record file. The back key ends the game. It goes
// on with the opening's preload; on a page whose big sheet is still
// downloading, a tap is answered with the button's sound at once and the next
// screen opens as soon as its pictures are in, the title blinking meanwhile.
#include <cstdint>
#include <string>

#include "engine/Label.h"
#include "flow/ScreenLayer.h"
#include "screens/OpeningPreload.h"

class LoadingScreen : public ScreenLayer {
public:
    // `preload`: how far the splash got with readying what comes next.
    static LoadingScreen* create(const OpeningPreload& preload = {});

    // The "tap" label fades out over about a second and reappears at once.
    void Update(float dt) override;
    // The blink's next opacity: the current one less 255 x dt, cut to a whole
    // number, or fully opaque again once that would go below 0.
    static uint8_t nextBlinkOpacity(uint8_t opacity, float dt);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onKeyReleased(int keyCode) override;

    std::string typeName() const override { return "LoadingScreen"; }
    void dumpFields(engine::DumpWriter& out) const override;

    // What the title loads so that nothing stalls a frame the first time it
    // plays (the splash readies them ahead, OpeningPreload).
    static constexpr const char* kMusicToPreload[] = {"Audio/nhac_nen.wav", "Audio/star.wav", "Audio/win.wav",
                                                      "Audio/lose.wav"};
    static constexpr const char* kEffectsToPreload[] = {"Audio/button_pressed.wav", "Audio/button_release.wav",
                                                        "Audio/collected.wav",      "Audio/replace_scene.wav",
                                                        "Audio/sound_notify.wav",   "Audio/count.wav"};

protected:
    LoadingScreen() = default;
    bool init() override;

    void addTitle();
    static void preloadSounds();
    // Leaves for the main menu or, on the very first run, the tutorial.
    void goOn();

    engine::Label* tapLabel = nullptr;
    OpeningPreload preload;
    // The player has tapped while the pictures of what comes next were still
    // arriving: the title goes on once they are in.
    bool tapped = false;
};
