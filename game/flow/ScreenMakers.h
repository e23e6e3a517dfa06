#pragma once
// The boards and screens that the flow and the board open without knowing
// them. The board, the guided lesson and the screens sit above the flow (and
// the screens above the board), so none of them may be named from below: each
// maker is filled in once at start-up by the app (app/GameMakers.cpp), and
// whoever opens a level, an overlay or a menu asks for it here.
#include <functional>
#include <string>

#include "engine/Director.h"
#include "flow/DailyLevel.h"
#include "rules/GameModes.h"
#include "rules/LossReason.h"

class ScreenLayer;

// What the result overlay is told about the level that just ended.
struct LevelOutcome {
    int level = 0;
    float elapsed = 0;    // play time in seconds
    float boardSize = 0;  // the number of squares of the level map
    bool lost = false;
    LossReason reason = LossReason::None;  // why it was lost, for the line under the result's headline
    std::string mapFolder;
    int stars = 0;        // the rating the board gave the play
    // The puzzle of the day that ended, or null for a level of a campaign
    // (only read while the overlay is made).
    const DailyLevel* daily = nullptr;
};

struct ScreenMakers {
    // The game layer of the mode built for level `level`; null when the level
    // file is missing, empty or has no start and finish.
    std::function<ScreenLayer*(const GameMode& mode, int level)> levelBoard;
    // The game layer of the day's mode built for the puzzle of the day; null
    // when its map is not playable.
    std::function<ScreenLayer*(const DailyLevel& daily)> dailyBoard;
    // The guided lesson, built and ready to show.
    std::function<ScreenLayer*()> guide;
    // The pause overlay over the paused game of that mode and level; `daily`
    // for the puzzle of the day, which has no level to restart for a life.
    std::function<ScreenLayer*(const std::string& mapFolder, int level, bool daily)> pauseOverlay;
    // The result overlay for a level that has just been won or lost.
    std::function<ScreenLayer*(const LevelOutcome& outcome)> resultOverlay;
    // Shows the level selection of the mode of `mapFolder` as the new page, under `childName`.
    std::function<void(const std::string& mapFolder, const char* childName, engine::TransitionKind kind,
                       float seconds)>
        showLevelSelection;
    // Shows the main menu as the new page.
    std::function<void(engine::TransitionKind kind, float seconds, bool swapSound)> showMainMenu;
};

// The one set of makers; the app fills it in before the first screen shows.
ScreenMakers& screenMakers();
