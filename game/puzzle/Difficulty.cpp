#include "puzzle/Difficulty.h"

#include <algorithm>

#include "puzzle/PersonSolver.h"

namespace {

// Off the winning line, a player tries a way only so far before undoing it.
constexpr long long statesTriedOffTheLine = 300;

struct ForkCount {
    long long guesses = 0;
    long long states = 0;
};

// The walk of the player through the board: where following the head leaves
// a choice, the weakest deduction that settles it says what it costs (the
// forced tiles 1, the chains 2, connectivity 3, look-ahead 4); where none
// does, every way open is tried in turn, each for the cost of a real guess,
// a wrong way for a bounded number of steps.
void countGuesses(PersonSolver& solver, const std::vector<GridPos>& line, ForkCount& count, long long* offLineLeft) {
    if (solver.over() || count.states >= guessCap) return;
    if (offLineLeft && (*offLineLeft)-- <= 0) return;
    ++count.states;
    std::vector<GridPos> ways = solver.ways(followHeadGrade);
    if (ways.size() > 1) {
        int grade = forcedTilesGrade;
        for (; grade <= lookAheadGrade; ++grade) {
            ways = solver.ways(grade);
            if (ways.size() <= 1) break;
        }
        const bool settled = grade <= lookAheadGrade;
        count.guesses += settled ? grade - followHeadGrade
                                 : (guessGrade - followHeadGrade) * static_cast<long long>(ways.size());
    }
    const size_t depth = solver.path().size();
    const bool onLine = offLineLeft == nullptr;
    for (GridPos next : ways) {
        const bool stays = onLine && depth < line.size() && line[depth] == next;
        long long budget = statesTriedOffTheLine;
        solver.step(next);
        countGuesses(solver, line, count, stays ? nullptr : (onLine ? &budget : offLineLeft));
        solver.undo();
        if (count.states >= guessCap) return;
    }
}

}  // namespace

GradeWalk::GradeWalk(const LevelGrid& grid, PuzzleMode mode, int highest)
    : solver_(grid, mode), highest_(std::min(highest, lookAheadGrade)) {
    done_ = highest_ < followHeadGrade;
}

bool GradeWalk::advance(int steps) {
    // At each grade the deductions must carry the player from the start to
    // the girl with a single way at every step; the first grade that does is
    // the board's.
    for (int taken = 0; !done_ && taken < steps; ++taken) {
        if (solver_.over()) {
            if (solver_.won()) {
                grade_ = trying_;
                done_ = true;
                break;
            }
        } else {
            const std::vector<GridPos> ways = solver_.ways(trying_);
            if (ways.size() == 1) {
                solver_.step(ways.front());
                continue;
            }
        }
        solver_.restart();
        done_ = ++trying_ > highest_;
    }
    return done_;
}

UnsettledChoiceWalk::UnsettledChoiceWalk(const LevelGrid& grid, const std::vector<GridPos>& winningPath)
    : grid_(grid), path_(winningPath), solver_(grid, PuzzleMode::Trap) {}

bool UnsettledChoiceWalk::advance(int steps) {
    for (int taken = 0; !done() && taken < steps; ++taken, ++next_) {
        const std::vector<GridPos> ways = solver_.ways(lookAheadGrade);
        const bool fakeOpen = std::any_of(ways.begin(), ways.end(), [this](GridPos at) { return !grid_.walkable(at); });
        // A fake taken for a real candy can also rule out the right step.
        const bool misled = std::find(ways.begin(), ways.end(), path_[next_ + 1]) == ways.end();
        unsettled_ += fakeOpen || misled ? 1 : 0;
        solver_.step(path_[next_ + 1]);
    }
    return done();
}

int unsettledChoices(const LevelGrid& grid, const std::vector<GridPos>& winningPath) {
    UnsettledChoiceWalk walk(grid, winningPath);
    while (!walk.advance(64)) {
    }
    return walk.unsettled();
}

Difficulty measureDifficulty(const LevelGrid& grid, PuzzleMode mode, const std::vector<GridPos>& winningPath) {
    Difficulty result;
    GradeWalk gradeWalk(grid, mode);
    while (!gradeWalk.advance(64)) {
    }
    result.grade = gradeWalk.grade();
    PersonSolver solver(grid, mode);
    ForkCount count;
    countGuesses(solver, winningPath, count, nullptr);
    result.guesses = count.guesses;
    result.capped = count.states >= guessCap;
    if (mode == PuzzleMode::Trap && !winningPath.empty()) result.unsettledChoices = unsettledChoices(grid, winningPath);
    result.secondsPerDecision =
        timeSecondsPerTile * grid.tileCount() / static_cast<double>(std::max<long long>(1, result.guesses));
    return result;
}
