/*
 * Finishes the puzzle of one day in slices of frame time, then opens it as a level. showOver puts
 * the overlay up and pauses the screen; each Update turns the circle and steps the shared maker
 * until it reports the end or the slice is spent. The result is then copied into a DailyLevel, and
 * if that does not open, the screen resumes and the overlay goes.
 */
#include "screens/DailyPuzzleWait.h"

#include <chrono>
#include <new>

#include "engine/EventLog.h"
#include "engine/Utils.h"
#include "flow/LevelLauncher.h"
#include "flow/ScreenFlow.h"
#include "puzzle/DailyPuzzle.h"
#include "puzzle/DailyPuzzleText.h"
#include "screens/DailyPuzzleAhead.h"

namespace {

constexpr const char* kChildName = "dailywait";
// The maker's share of a frame: a few milliseconds, so that the circle turns
// smoothly on a phone while a 9 x 9 board is made.
constexpr auto kWorkPerFrame = std::chrono::milliseconds(4);

const GameMode& gameModeOf(PuzzleMode mode) {
    switch (mode) {
        case PuzzleMode::Arcade: return gameMode(ModeId::Arcade);
        case PuzzleMode::Time: return gameMode(ModeId::Time);
        case PuzzleMode::Dark: return gameMode(ModeId::Dark);
        // Trap shares the return below, which also gives the function a result for a value outside
        // the enum.
        case PuzzleMode::Trap: break;
    }
    return gameMode(ModeId::Trap);
}

}  // namespace

DailyPuzzleWait::~DailyPuzzleWait() = default;

void DailyPuzzleWait::showOver(engine::Node* screen, int64_t day) {
    auto* layer = new (std::nothrow) DailyPuzzleWait();
    // The allocation can yield null, so the && keeps initFor from being called on nothing.
    layer = engine::finishCreate(layer, layer && layer->initFor(day));
    if (!layer) return;
    addOverlay(layer, 1, kChildName);
    // Pausing comes last, so a failed creation leaves the screen running.
    screen->pause();
}

bool DailyPuzzleWait::initFor(int64_t dayNumberOfPuzzle) {
    if (!init()) return false;
    day = dayNumberOfPuzzle;
    return true;
}

void DailyPuzzleWait::Update(float dt) {
    angle += kDegreesTurnedPerSecond * dt;
    circle->setRotation(angle);
    // The circle may go on turning after the puzzle is made, but this stops it from being opened
    // twice.
    if (opened) return;
    // At least one step a frame, then as many as the frame's share allows.
    DailyPuzzleMaker& maker = DailyPuzzleAhead::getInstance().makerFor(day);
    const auto start = std::chrono::steady_clock::now();
    // The clock is read only between steps, so one long step can overrun the share.
    do {
        ++steps;
        if (maker.step()) {
            openMadePuzzle();
            return;
        }
    } while (std::chrono::steady_clock::now() - start < kWorkPerFrame);
}

void DailyPuzzleWait::openMadePuzzle() {
    opened = true;
    const DailyPuzzle& puzzle = DailyPuzzleAhead::getInstance().makerFor(day).puzzle();
    DailyLevel level;
    level.day = day;
    level.dateText = dateText(puzzle.date);
    level.mode = &gameModeOf(puzzle.mode);
    level.rows = readLevelMap(puzzle.grid.toText());
    for (const GridPos& at : puzzle.solution) level.solution.emplace_back(at.row, at.col);
    if (openDailyLevel(level, engine::TransitionKind::PageTurnForward, 0.5f, true)) return;
    // The menu plays on.
    resumeScreen(ChildName::kStart);
    removeOverlay(this);
}

void DailyPuzzleWait::dumpFields(engine::DumpWriter& out) const {
    engine::DumpWriter state;
    state.field("day", double(day));
    state.field("steps", steps);
    state.field("made", opened);
    out.fieldJson("state", state.str());
}
