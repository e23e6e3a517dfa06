/*
 * Opens a level, the puzzle of the day or the guide by having screenMakers() build the layer and
 * handing it to showPage. A board is built before anything is replaced, so when none comes back
 * the current page stays, the log gets the reason and the player a message box. The two launch
 * functions also start the music and answer an exit code, while whyLevelIsNotOpen opens nothing
 * and only gives a reason.
 */
#include "flow/LevelLauncher.h"

#include <cstdio>
#include <vector>

#include "engine/Log.h"
#include "engine/Runner.h"
#include "engine/Utils.h"
#include "flow/ScreenFlow.h"
#include "flow/ScreenLayer.h"
#include "flow/ScreenMakers.h"
#include "state/Database.h"
#include "state/LevelProgress.h"

namespace {

// The loading screen, which opening at launch skips, is where the music
// starts: start it (or keep it and the effects silent) as the player's record says.
void startMusicAsRecorded() {
    Database& record = Database::getInstance();
    record.setMusic(record.getMusic());
}

}  // namespace

bool openLevel(const GameMode& mode, int level, engine::TransitionKind kind, float seconds, bool swapSound) {
    ScreenLayer* game = screenMakers().levelBoard(mode, level);
    if (!game) {
        engine::logFormat(engine::LogCategory::Game, "sugartrail: cannot open %s:%d: the level file %s%d.txt is missing, empty or has "
                             "no start and finish", mode.key, level, mode.mapFolder, level);
        engine::messageBox("This level cannot be opened.", "Info");
        return false;
    }
    // Overlays find the layer they cover by its child name, so both kinds of board go in under the
    // same one.
    showPage(game, ChildName::kGaming, kind, seconds, swapSound);
    return true;
}

bool openDailyLevel(const DailyLevel& daily, engine::TransitionKind kind, float seconds, bool swapSound) {
    ScreenLayer* game = screenMakers().dailyBoard(daily);
    if (!game) {
        engine::logFormat(engine::LogCategory::Game,
                          "sugartrail: cannot open the puzzle of %s: its board is not playable",
                          daily.dateText.c_str());
        engine::messageBox("This level cannot be opened.", "Info");
        return false;
    }
    showPage(game, ChildName::kGaming, kind, seconds, swapSound);
    return true;
}

int openLevelAtLaunch(const std::string& mode, int level) {
    const GameMode* found = findModeByKey(mode);
    if (!found) {
        engine::logFormat(engine::LogCategory::Harness, "cannot open %s:%d: there is no %s mode", mode.c_str(), level, mode.c_str());
        return engine::kRunBadInput;
    }
    // openLevel has already logged the reason by the time it answers false.
    if (!openLevel(*found, level)) return engine::kRunBadInput;
    // Comes after the board has opened, so a failed launch leaves the music alone.
    startMusicAsRecorded();
    return engine::kRunOk;
}

std::string whyLevelIsNotOpen(const std::string& mode, int level) {
    const GameMode* found = findModeByKey(mode);
    if (!found) return "there is no " + mode + " mode";
    // The length of the progress list is taken as the mode's number of levels.
    const std::vector<std::string> progress = readProgress(found->mapFolder);
    const int levels = int(progress.size());
    // Must come before isLevelLocked, so that it is asked only about a level in the list: with 30
    // entries, 0 to 29 pass.
    if (level < 0 || level >= levels)
        return found->caption + std::string(" has no level ") + std::to_string(level) + " (its levels are 0 to " +
               std::to_string(levels - 1) + ")";
    if (isLevelLocked(progress, level))
        return "level " + std::to_string(level) + " of " + found->caption + " is not open yet";
    return {};
}

int openGuideAtLaunch() {
    // Without a child name, findScreen cannot find the guide, nor can resumeScreen or
    // removeScreen.
    showPage(screenMakers().guide(), nullptr);
    startMusicAsRecorded();
    return engine::kRunOk;
}
