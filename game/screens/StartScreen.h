#pragma once
// The main menu: the four modes as the edge tiles of a framed 3 x 3 block,
// the lives with their countdown and the add-life button, the star balance,
// the sound toggle, the guide button and the calendar button of the puzzle of
// the day with the daily streak on it. Every way into it adds it under the
// child name "start", where the ad manager and the waiting overlay find it.
#include <string>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "flow/ScreenLayer.h"
#include "layout/MenuLayout.h"
#include "rules/GameModes.h"
#include "widgets/ButtonGroup.h"

class ButtonX;

class StartScreen : public ScreenLayer {
public:
    static StartScreen* create();
    // The main menu as the new page, under "start".
    static void show(engine::TransitionKind kind = engine::TransitionKind::None, float seconds = 0,
                     bool swapSound = false);

    // The 3 x 3 block: the four mode buttons with their candies and names, and five bricks.
    void ButtonInit();
    // Press feedback of the mode, guide and add-life buttons while a touch begins or moves.
    void TouchCellControl(const engine::Touch& touch);

    void Update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onKeyReleased(int keyCode) override;

    const std::string& getModePath() const { return modePath; }
    ButtonX* getModeButton(ModeId mode) const;
    engine::Sprite* getModeCandy(ModeId mode) const;
    const engine::RefList<engine::Sprite>& getBricks() const { return bricks; }
    ButtonX* getGuideButton() const { return buttonGuide; }
    ButtonX* getSoundButton() const { return buttonSound; }
    ButtonX* getAddLifeButton() const { return buttonAddLife; }
    ButtonX* getDailyButton() const { return buttonDaily; }
    engine::Label* getLifeLabel() const { return lifeLabel; }
    engine::Label* getMoneyLabel() const { return moneyLabel; }

    std::string typeName() const override { return "StartScreen"; }
    void dumpFields(engine::DumpWriter& out) const override;

protected:
    StartScreen() = default;
    bool init() override;

    void addTouchParticle();
    // The lives and stars counters at the top left, the add-life button beside the lives.
    void addCounters();
    // The guide and sound buttons at the right end of the frame's top bar.
    void addTopBarButtons(const layout::MenuLayout& menu);
    // The calendar button under them, with the streak the player can still go on with.
    void addDailyButton(const layout::MenuLayout& menu);

    // The steps of a lifted finger (they do not stop one another).
    void openGuide();
    void addLifeByAd();
    // Today's puzzle, made while the waiting overlay turns; free to play.
    void openDailyPuzzle();
    void openModeOfModePath();
    // The folder of the first mode button (Arcade, Time, Dark, Trap) under the finger, or empty.
    std::string touchedModeFolder() const;

    std::string modePath;
    engine::Label* lifeLabel = nullptr;
    engine::Label* moneyLabel = nullptr;
    engine::Sprite* candyArcade = nullptr;
    engine::Sprite* candyTime = nullptr;
    engine::Sprite* candyDark = nullptr;
    engine::Sprite* candyTrap = nullptr;
    engine::RefList<engine::Sprite> bricks;
    ButtonX* buttonArcade = nullptr;
    ButtonX* buttonTime = nullptr;
    ButtonX* buttonDark = nullptr;
    ButtonX* buttonTrap = nullptr;
    ButtonX* buttonGuide = nullptr;
    ButtonX* buttonSound = nullptr;
    ButtonX* buttonAddLife = nullptr;
    ButtonX* buttonDaily = nullptr;
    engine::Label* streakLabel = nullptr;
    // The player's local day when the menu opened, and the streak shown for it.
    int64_t today = 0;
    int streakShown = 0;

    // The buttons that follow the finger: the mode buttons, the guide, add-life and calendar buttons.
    ButtonGroup fingerButtons;

private:
    // The field of the mode's button / candy, for a const or a changing screen.
    template <class Screen>
    static auto& modeButtonOf(Screen& screen, ModeId mode);
    template <class Screen>
    static auto& modeCandyOf(Screen& screen, ModeId mode);
};
