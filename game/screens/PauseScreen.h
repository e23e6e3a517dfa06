#pragma once
// The overlay of the pause button: a sign over the paused board with Resume,
// Restart (for a life) and Exit (to the main menu, free), and the music and
// sound-effects volume sliders. The game layer stays paused beneath it under
// "gaming" until Resume or the back key.
#include <memory>
#include <string>

#include "engine/Label.h"
#include "flow/ScreenLayer.h"
#include "screens/ScreenPieces.h"
#include "screens/VolumeSlider.h"
#include "widgets/ButtonGroup.h"

class ButtonX;

class PauseScreen : public ScreenLayer {
public:
    static PauseScreen* create();
    // Right after create(): the paused game's mode and level. The puzzle of
    // the day (`daily`) has no Restart: it costs no life, and its board is
    // made anew only from the main menu.
    virtual void dataInit(const std::string& mapFolder, int level, bool daily = false);

    void ButtonTouch(const engine::Touch& touch);
    void BarTouch(const engine::Touch& touch);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onKeyReleased(int keyCode) override;
    void Update(float dt) override;

    std::string typeName() const override { return "PauseScreen"; }
    void dumpFields(engine::DumpWriter& out) const override;
    ~PauseScreen() override;

protected:
    PauseScreen() = default;
    bool init() override;

    // The board's keys, listed on the sign on either side of the buttons.
    void addKeyList(const HangingSign& sign, float y0, float u);
    void resumeGame();
    void restartLevel();
    // The volumes moved by the drag that is under way are saved once it ends.
    void saveDraggedVolumes();

    std::string mapFolder;
    int level = 0;
    ButtonX* buttonRestart = nullptr;
    ButtonX* buttonResume = nullptr;
    ButtonX* buttonExit = nullptr;
    engine::Label* labelRestart = nullptr;
    engine::Label* labelResume = nullptr;
    engine::Label* labelExit = nullptr;
    std::unique_ptr<VolumeSlider> musicBar;
    std::unique_ptr<VolumeSlider> soundBar;

    ButtonGroup buttons;
    bool musicDragged = false;
    bool soundDragged = false;
};
