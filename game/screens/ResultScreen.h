#pragma once
// The overlay that closes a level. It records the outcome (a lost level costs
// a life; a won level keeps its better rating, pays the stars gained and opens
// the next level), hangs a sign over the dimmed board with the mode, the
// headline, the level and its time and the stars, fills the earned stars one
// after the other, and offers Next, Retry and Menu. Every seventh result
// shows a full-screen ad first. The puzzle of the day's result costs no life
// and keeps no progress: a win goes to the daily streak, and Menu alone leads
// back to the main menu.
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "flow/DailyLevel.h"
#include "flow/ScreenLayer.h"
#include "rules/LossReason.h"
#include "widgets/ButtonGroup.h"

class ButtonX;

class ResultScreen : public ScreenLayer {
public:
    static ResultScreen* create();

    // Before DataInit when the level was the puzzle of the day.
    void playedDaily(const DailyLevel& daily);
    // Once, right after create() and before the overlay joins the scene.
    // `reason` says why a lost level was lost, for the line under the headline.
    void DataInit(int level, float elapsed, float boardSize, bool lost, const std::string& mapFolder, int stars,
                  LossReason reason = LossReason::None);
    // Places Next, Retry and Menu for the outcome, the rating and the lives left.
    void ButtonInit(int stars);
    void TouchButtonControl(const engine::Touch& touch);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onKeyReleased(int keyCode) override;
    void Update(float dt) override;

    ButtonX* getNextButton() const { return nextButton; }
    ButtonX* getRetryButton() const { return retryButton; }
    ButtonX* getMenuButton() const { return menuButton; }
    int getStarsShown() const { return starsShown; }

    std::string typeName() const override { return "ResultScreen"; }
    void dumpFields(engine::DumpWriter& out) const override;

protected:
    ResultScreen() = default;
    bool init() override;

    void recordOutcome();
    void buildSign();
    void buildStars();
    void takeAdDecision();
    void fillStars(float dt);
    // Next (level + 1) or Retry (the same level), while a life is left.
    void playLevel(bool next);
    // Menu, or the back key: the main menu after the puzzle of the day, else the mode's level selection.
    void leaveToMenu(engine::TransitionKind kind, float seconds);

    bool adChecked = false;
    int playCount = 0;
    float elapsed = 0;
    float boardSize = 0;
    int level = 0;
    int stars = 0;
    std::vector<std::string> progressLines;
    bool lost = false;
    LossReason lossReason = LossReason::None;
    float starFillTime = 0.5f;
    float starTimer = 0;
    int starsShown = 0;
    engine::Sprite* starFills[3] = {};
    engine::Sprite* starBorders[3] = {};
    engine::SpriteFrame* starFrame = nullptr;
    std::string mapFolder;
    // The puzzle of the day: its day number and date, and the stars its win paid.
    bool daily = false;
    int64_t dailyDay = 0;
    std::string dailyDate;
    int dailyStarsPaid = 0;
    ButtonX* nextButton = nullptr;
    ButtonX* retryButton = nullptr;
    ButtonX* menuButton = nullptr;

    // Next, Retry and Menu for the press feedback.
    ButtonGroup buttons;
};
