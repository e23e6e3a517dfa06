#include "puzzle/DailyPuzzle.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "puzzle/FrontierCounter.h"
#include "puzzle/PuzzleRandom.h"

namespace {

// The work of a plan is bounded by its layouts and the pairs of ends tried
// on each; together they decide when the fallback takes over, so changing
// them changes the players' boards.
constexpr int layoutsForDayPlan = 500;
constexpr int layoutsForFallback = 300;
constexpr size_t endsPerLayout = 48;

// A step does pieces of work (a layout drawn, a pair of ends counted, a
// step of the person-like solver's walks, none of them more than a couple of
// milliseconds) until this much time has gone. The pieces come in the same
// order however they are spread, so the time changes nothing on the board.
constexpr std::chrono::microseconds stepTime{2000};

uint64_t mix(uint64_t a, uint64_t b) { return PuzzleRandom(a * 0x9E3779B97F4A7C15ULL ^ b).next(); }

// The pairs of ends a path through the layout could have, in an order drawn
// from `seed`: a path alternates the colours of a chessboard, so the ends
// must leave as many dark tiles as light ones between them, and a tile with
// a single neighbour can only be an end.
std::vector<std::pair<GridPos, GridPos>> possibleEnds(const LevelGrid& grid, uint64_t seed) {
    const std::vector<GridPos> tiles = grid.walkableTiles();
    const int balance = LevelGrid::colourBalance(tiles);
    std::vector<GridPos> deadEnds;
    for (GridPos at : tiles)
        if (grid.walkableNeighbours(at) < 2) deadEnds.push_back(at);
    std::vector<std::pair<GridPos, GridPos>> pairs;
    if (std::abs(balance) > 1 || deadEnds.size() > 2) return pairs;
    const auto colour = [](GridPos at) { return (at.row + at.col) % 2 == 0 ? 1 : -1; };
    const auto holdsDeadEnds = [&deadEnds](GridPos a, GridPos b) {
        return std::all_of(deadEnds.begin(), deadEnds.end(), [&](GridPos d) { return d == a || d == b; });
    };
    for (size_t i = 0; i < tiles.size(); ++i) {
        for (size_t j = i + 1; j < tiles.size(); ++j) {
            if (2 * balance != colour(tiles[i]) + colour(tiles[j])) continue;
            if (!holdsDeadEnds(tiles[i], tiles[j])) continue;
            pairs.push_back({tiles[i], tiles[j]});
        }
    }
    PuzzleRandom(seed).shuffle(pairs);
    if (pairs.size() > endsPerLayout) pairs.resize(endsPerLayout);
    return pairs;
}

// The board turned over its diagonal: the counter's work grows with the
// width of the board, and turning changes no path but its direction.
LevelGrid transposed(const LevelGrid& grid) {
    LevelGrid turned(grid.cols(), grid.rows());
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) turned.setCode({c, r}, grid.code({r, c}));
    }
    turned.setEnds({grid.start().col, grid.start().row}, {grid.finish().col, grid.finish().row});
    return turned;
}

bool hasOneSolution(const LevelGrid& grid) {
    return countWinningPaths(grid.cols() > grid.rows() ? transposed(grid) : grid, 2) == 1;
}

// The winning path, start first, found on the narrower way round.
std::vector<GridPos> winningPath(const LevelGrid& grid) {
    if (grid.cols() <= grid.rows()) return findWinningPath(grid);
    std::vector<GridPos> path = findWinningPath(transposed(grid));
    for (GridPos& at : path) at = {at.col, at.row};
    // Turned, the girl may come first in reading order and so stand at the start.
    if (!path.empty() && !(path.front() == grid.start())) std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

DailyPlan dailyPlan(int weekday) {
    // Monday's board is small and open; each day is larger and asks more.
    // Time stays within its cap of tiles; Trap keeps to a size where boards
    // whose fakes are all settled turn up often; the shipped levels are
    // square (or 3 x 4 and 5 x 6), so no daily board can be one of them.
    static const DailyPlan week[7] = {
        {PuzzleMode::Arcade, 4, 5, 1, 3, forcedTilesGrade, noLoopGrade, 0, guessCap},
        {PuzzleMode::Time, 5, 7, 3, 5, forcedTilesGrade, forcedTilesGrade, 0, guessCap},
        {PuzzleMode::Arcade, 5, 8, 2, 6, connectedGrade, guessGrade, 0, guessCap},
        {PuzzleMode::Trap, 6, 7, 2, 6, forcedTilesGrade, guessGrade, 0, 3000},
        {PuzzleMode::Dark, 7, 8, 4, 9, lookAheadGrade, guessGrade, 0, 4000},
        {PuzzleMode::Arcade, 7, 9, 5, 11, lookAheadGrade, guessGrade, 0, guessCap},
        {PuzzleMode::Dark, 8, 9, 6, 13, guessGrade, guessGrade, 0, 8000},
    };
    return week[((weekday % 7) + 7) % 7];
}

DailyPlan dailyFallbackPlan(int weekday) {
    DailyPlan plan = dailyPlan(weekday);
    plan.rows -= 1;
    // A grade lower, where the day's asked for more than its size gave.
    plan.lowestGrade = std::max(forcedTilesGrade, plan.lowestGrade - 1);
    if (plan.mode == PuzzleMode::Time) plan.fewestBlocked = std::max(plan.fewestBlocked, plan.rows * plan.cols - timeModeMaxTiles);
    return plan;
}

LevelGrid corridorBoard(int rows, int cols) {
    LevelGrid grid(rows, cols);
    for (int r = 1; r < rows; r += 2) {
        // A wall with a gap at alternate ends; the bottom row of an even
        // number of rows would lead nowhere, so it is all wall.
        const int gap = r == rows - 1 ? -1 : (r / 2) % 2 == 0 ? cols - 1 : 0;
        for (int c = 0; c < cols; ++c) {
            if (c != gap) grid.setCode({r, c}, TileBlocked);
        }
    }
    const int lastRow = rows % 2 == 1 ? rows - 1 : rows - 2;
    grid.setEnds({0, 0}, {lastRow, (lastRow / 2) % 2 == 0 ? cols - 1 : 0});
    return grid;
}

DailyPuzzleMaker::DailyPuzzleMaker(CalendarDate date) : date_(date), weekday_(weekdayOf(date)) { startPlan(0); }

void DailyPuzzleMaker::startPlan(int index) {
    planIndex_ = index;
    plan_ = index == 0 ? dailyPlan(weekday_) : dailyFallbackPlan(weekday_);
    planSeed_ = mix(static_cast<uint64_t>(dayNumber(date_)), static_cast<uint64_t>(index) + 1);
    layoutsTried_ = 0;
    stage_ = Stage::Layout;
}

bool DailyPuzzleMaker::step() {
    const auto begin = std::chrono::steady_clock::now();
    while (!done() && std::chrono::steady_clock::now() - begin < stepTime) {
        switch (stage_) {
            case Stage::Layout: nextLayout(); break;
            case Stage::Ends: tryEnds(); break;
            case Stage::Fairness: checkFairness(); break;
            case Stage::Grade: checkGrade(); break;
        case Stage::Guesses: checkGuesses(); break;
        }
    }
    return done();
}

void DailyPuzzleMaker::nextLayout() {
    const int budget = planIndex_ == 0 ? layoutsForDayPlan : layoutsForFallback;
    if (layoutsTried_ >= budget) {
        if (planIndex_ == 0) {
            startPlan(1);
        } else {
            finishWithoutPlan();
        }
        return;
    }
    const int index = layoutsTried_++;
    GenerateRequest request;
    request.mode = plan_.mode;
    request.rows = plan_.rows;
    request.cols = plan_.cols;
    request.blocked = plan_.fewestBlocked + index % (plan_.mostBlocked - plan_.fewestBlocked + 1);
    // Some fakes in a corner of their own: the board settles them.
    request.minFakeNeighbours = 1;
    const uint64_t layoutSeed = mix(planSeed_, static_cast<uint64_t>(index));
    layout_ = LevelGenerator(layoutSeed).scatterBlocked(request);
    if (!layout_) return;
    if (plan_.mode == PuzzleMode::Time && layout_->tileCount() > timeModeMaxTiles) return;
    ends_ = possibleEnds(*layout_, mix(layoutSeed, 0));
    nextEnds_ = 0;
    if (!ends_.empty()) stage_ = Stage::Ends;
}

void DailyPuzzleMaker::tryEnds() {
    if (nextEnds_ >= ends_.size()) {
        stage_ = Stage::Layout;
        return;
    }
    LevelGrid level = *layout_;
    level.setEnds(ends_[nextEnds_].first, ends_[nextEnds_].second);
    ++nextEnds_;
    if (!hasOneSolution(level)) return;
    solution_ = winningPath(level);
    candidate_ = level;
    if (plan_.mode == PuzzleMode::Trap) {
        fairness_.emplace(level, solution_);
        stage_ = Stage::Fairness;
    } else {
        grade_.emplace(level, plan_.mode);
        stage_ = Stage::Grade;
    }
}

void DailyPuzzleMaker::checkFairness() {
    const bool counted = fairness_->advance(1);
    // The fakes must be settled before the player chooses, but for the few
    // the plan allows: one more is enough to give the board up.
    if (fairness_->unsettled() > plan_.mostUnsettled) {
        reject();
        return;
    }
    if (!counted) return;
    grade_.emplace(*candidate_, plan_.mode);
    stage_ = Stage::Grade;
}

void DailyPuzzleMaker::checkGrade() {
    if (!grade_->advance(1)) return;
    const int grade = grade_->grade();
    if (grade >= plan_.lowestGrade && grade <= plan_.highestGrade) {
        guesses_.emplace(*candidate_, plan_.mode, solution_);
        stage_ = Stage::Guesses;
        return;
    }
    keepInReserve();
    reject();
}

void DailyPuzzleMaker::checkGuesses() {
    const bool counted = guesses_->advance(1);
    // Past the day's most the board is out, whatever is left to count.
    if (guesses_->guesses() > plan_.mostGuesses || guesses_->capped()) {
        keepInReserve();
        reject();
        return;
    }
    if (!counted) return;
    accept(*candidate_, grade_->grade(), planIndex_ == 0 ? DailySource::DayPlan : DailySource::Fallback);
}

void DailyPuzzleMaker::keepInReserve() {
    // The first kept in reserve: the day's own size comes first in time.
    if (!bestSeen_) bestSeen_ = DailyPuzzle{date_, plan_.mode, *candidate_, solution_, grade_->grade(), DailySource::BestSeen};
}

void DailyPuzzleMaker::reject() {
    candidate_.reset();
    fairness_.reset();
    grade_.reset();
    guesses_.reset();
    stage_ = Stage::Ends;
}

void DailyPuzzleMaker::accept(const LevelGrid& grid, int grade, DailySource source) {
    puzzle_ = DailyPuzzle{date_, plan_.mode, grid, winningPath(grid), grade, source};
}

void DailyPuzzleMaker::finishWithoutPlan() {
    if (bestSeen_) {
        puzzle_ = bestSeen_;
        return;
    }
    const LevelGrid grid = corridorBoard(plan_.rows, plan_.cols);
    GradeWalk walk(grid, plan_.mode);
    while (!walk.advance(64)) {
    }
    accept(grid, walk.grade(), DailySource::Corridor);
}

DailyPuzzle makeDailyPuzzle(CalendarDate date) {
    DailyPuzzleMaker maker(date);
    while (!maker.step()) {
    }
    return maker.puzzle();
}
