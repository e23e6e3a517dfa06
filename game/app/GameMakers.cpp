// Fills in the makers through which the flow, the board and the lesson open
// the boards and screens above them. This file is linked into every program
// that links the game (see game/CMakeLists.txt), so the makers are in place
// before main runs and before any test builds a board.
#include "board/GameModeLayers.h"
#include "board/GamingLayer.h"
#include "flow/ScreenMakers.h"
#include "screens/PauseScreen.h"
#include "screens/ResultScreen.h"
#include "screens/SelectLevelScreen.h"
#include "screens/StartScreen.h"
#include "tutorial/GuideArcade.h"

namespace {

ScreenLayer* makeLevelBoard(const GameMode& mode, int level) {
    GamingLayer* game = createGameLayer(mode);
    if (!game || !game->MapInit(level)) return nullptr;
    return game;
}

ScreenLayer* makeDailyBoard(const DailyLevel& daily) {
    GamingLayer* game = daily.mode ? createGameLayer(*daily.mode) : nullptr;
    if (!game || !game->DailyInit(daily)) return nullptr;
    return game;
}

ScreenLayer* makePauseOverlay(const std::string& mapFolder, int level, bool daily) {
    PauseScreen* overlay = PauseScreen::create();
    if (overlay) overlay->dataInit(mapFolder, level, daily);
    return overlay;
}

ScreenLayer* makeResultOverlay(const LevelOutcome& outcome) {
    ResultScreen* result = ResultScreen::create();
    if (result && outcome.daily) result->playedDaily(*outcome.daily);
    if (result)
        result->DataInit(outcome.level, outcome.elapsed, outcome.boardSize, outcome.lost, outcome.mapFolder,
                         outcome.stars, outcome.reason);
    return result;
}

bool registerGameMakers() {
    ScreenMakers& makers = screenMakers();
    makers.levelBoard = makeLevelBoard;
    makers.dailyBoard = makeDailyBoard;
    makers.guide = [] { return static_cast<ScreenLayer*>(GuideArcade::create()); };
    makers.pauseOverlay = makePauseOverlay;
    makers.resultOverlay = makeResultOverlay;
    makers.showLevelSelection = [](const std::string& mapFolder, const char* childName, engine::TransitionKind kind,
                                   float seconds) { SelectLevelScreen::show(mapFolder, childName, kind, seconds); };
    makers.showMainMenu = [](engine::TransitionKind kind, float seconds, bool swapSound) {
        StartScreen::show(kind, seconds, swapSound);
    };
    return true;
}

[[maybe_unused]] const bool gameMakersRegistered = registerGameMakers();

}  // namespace
