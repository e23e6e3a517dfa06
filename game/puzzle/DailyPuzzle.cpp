#include "puzzle/DailyPuzzle.h"

#include <algorithm>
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

// How much one step does: a few layouts drawn, a few pairs of ends counted,
// or a few steps of the person-like solver's walks. These only spread the
// work; they change nothing about the board.
constexpr int layoutDrawsPerStep = 4;
constexpr int endCountsPerStep = 3;
constexpr int walkStepsPerStep = 6;

uint64_t mix(uint64_t a, uint64_t b) { return PuzzleRandom(a * 0x9E3779B97F4A7C15ULL ^ b).next(); }

int walkableNeighbours(const LevelGrid& grid, GridPos at) {
    int count = 0;
    for (GridPos next : {GridPos{at.row - 1, at.col}, GridPos{at.row + 1, at.col}, GridPos{at.row, at.col - 1},
                         GridPos{at.row, at.col + 1}}) {
        count += grid.walkable(next) ? 1 : 0;
    }
    return count;
}

// The pairs of ends a path through the layout could have, in an order drawn
// from `seed`: a path alternates the colours of a chessboard, so the ends
// must leave as many dark tiles as light ones between them, and a tile with
// a single neighbour can only be an end.
std::vector<std::pair<GridPos, GridPos>> possibleEnds(const LevelGrid& grid, uint64_t seed) {
    std::vector<GridPos> tiles;
    std::vector<GridPos> deadEnds;
    int balance = 0;
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            if (!grid.walkable({r, c})) continue;
            tiles.push_back({r, c});
            balance += (r + c) % 2 == 0 ? 1 : -1;
            if (walkableNeighbours(grid, {r, c}) < 2) deadEnds.push_back({r, c});
        }
    }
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

// A board with a single way through: rows joined at alternate ends. Only
// for a date on which no unique board turned up at all.
LevelGrid corridor(int rows, int cols) {
    LevelGrid grid(rows, cols);
    for (int r = 1; r < rows; r += 2) {
        const int gap = (r / 2) % 2 == 0 ? cols - 1 : 0;
        for (int c = 0; c < cols; ++c) {
            if (c != gap) grid.setCode({r, c}, TileBlocked);
        }
    }
    const int lastRow = rows % 2 == 1 ? rows - 1 : rows - 2;
    grid.setEnds({0, 0}, {lastRow, (lastRow / 2) % 2 == 0 ? cols - 1 : 0});
    return grid;
}

}  // namespace

DailyPlan dailyPlan(int weekday) {
    // Monday's board is small and open; each day is larger and asks more.
    // Time stays within its cap of tiles; Trap keeps to a size where boards
    // whose fakes are all settled turn up often; the shipped levels are
    // square (or 3 x 4 and 5 x 6), so no daily board can be one of them.
    static const DailyPlan week[7] = {
        {PuzzleMode::Arcade, 4, 5, 1, 3, forcedTilesGrade, noLoopGrade},
        {PuzzleMode::Time, 5, 7, 3, 5, forcedTilesGrade, forcedTilesGrade},
        {PuzzleMode::Dark, 5, 8, 2, 6, forcedTilesGrade, guessGrade},
        {PuzzleMode::Trap, 6, 7, 2, 6, forcedTilesGrade, guessGrade},
        {PuzzleMode::Arcade, 7, 8, 4, 9, connectedGrade, guessGrade},
        {PuzzleMode::Dark, 7, 9, 5, 11, connectedGrade, guessGrade},
        {PuzzleMode::Arcade, 8, 9, 6, 13, lookAheadGrade, guessGrade},
    };
    return week[((weekday % 7) + 7) % 7];
}

DailyPlan dailyFallbackPlan(int weekday) {
    DailyPlan plan = dailyPlan(weekday);
    plan.rows -= 1;
    plan.lowestGrade = forcedTilesGrade;
    plan.highestGrade = guessGrade;
    if (plan.mode == PuzzleMode::Time) plan.fewestBlocked = std::max(plan.fewestBlocked, plan.rows * plan.cols - timeModeMaxTiles);
    return plan;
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
    if (done()) return true;
    switch (stage_) {
        case Stage::Layout: nextLayout(); break;
        case Stage::Ends: tryEnds(); break;
        case Stage::Fairness: checkFairness(); break;
        case Stage::Grade: checkGrade(); break;
    }
    return done();
}

void DailyPuzzleMaker::nextLayout() {
    for (int draw = 0; draw < layoutDrawsPerStep; ++draw) {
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
        if (!layout_) continue;
        if (plan_.mode == PuzzleMode::Time && layout_->tileCount() > timeModeMaxTiles) continue;
        ends_ = possibleEnds(*layout_, mix(layoutSeed, 0));
        nextEnds_ = 0;
        if (ends_.empty()) continue;
        stage_ = Stage::Ends;
        return;
    }
}

void DailyPuzzleMaker::tryEnds() {
    for (int counted = 0; counted < endCountsPerStep; ++counted) {
        if (nextEnds_ >= ends_.size()) {
            stage_ = Stage::Layout;
            return;
        }
        LevelGrid level = *layout_;
        level.setEnds(ends_[nextEnds_].first, ends_[nextEnds_].second);
        ++nextEnds_;
        if (countWinningPaths(level, 2) != 1) continue;
        solution_ = findWinningPath(level);
        candidate_ = level;
        if (plan_.mode == PuzzleMode::Trap) {
            fairness_.emplace(level, solution_);
            stage_ = Stage::Fairness;
        } else {
            grade_.emplace(level, plan_.mode);
            stage_ = Stage::Grade;
        }
        return;
    }
}

void DailyPuzzleMaker::checkFairness() {
    if (!fairness_->advance(walkStepsPerStep)) return;
    // Every fake settled before the player must choose.
    if (fairness_->unsettled() > 0) {
        reject();
        return;
    }
    grade_.emplace(*candidate_, plan_.mode);
    stage_ = Stage::Grade;
}

void DailyPuzzleMaker::checkGrade() {
    if (!grade_->advance(walkStepsPerStep)) return;
    const int grade = grade_->grade();
    if (grade >= plan_.lowestGrade && grade <= plan_.highestGrade) {
        accept(*candidate_, grade, planIndex_ == 0 ? DailySource::DayPlan : DailySource::Fallback);
        return;
    }
    // The first kept in reserve: the day's own size comes first in time.
    if (!bestSeen_) bestSeen_ = DailyPuzzle{date_, plan_.mode, *candidate_, solution_, grade, DailySource::BestSeen};
    reject();
}

void DailyPuzzleMaker::reject() {
    candidate_.reset();
    fairness_.reset();
    grade_.reset();
    stage_ = Stage::Ends;
}

void DailyPuzzleMaker::accept(const LevelGrid& grid, int grade, DailySource source) {
    puzzle_ = DailyPuzzle{date_, plan_.mode, grid, findWinningPath(grid), grade, source};
}

void DailyPuzzleMaker::finishWithoutPlan() {
    if (bestSeen_) {
        puzzle_ = bestSeen_;
        return;
    }
    const LevelGrid grid = corridor(plan_.rows, plan_.cols);
    GradeWalk walk(grid, plan_.mode);
    while (!walk.advance(walkStepsPerStep)) {
    }
    accept(grid, walk.grade(), DailySource::Corridor);
}

DailyPuzzle makeDailyPuzzle(CalendarDate date) {
    DailyPuzzleMaker maker(date);
    while (!maker.step()) {
    }
    return maker.puzzle();
}
