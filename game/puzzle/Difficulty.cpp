#include "puzzle/Difficulty.h"

#include <algorithm>

#include "puzzle/PersonSolver.h"

namespace {

// Off the winning line, a player tries a way only so far before undoing it.
constexpr long long statesTriedOffTheLine = 300;

}  // namespace

GuessWalk::GuessWalk(const LevelGrid& grid, PuzzleMode mode, const std::vector<GridPos>& winningPath)
    : solver_(grid, mode), line_(winningPath) {
    done_ = !visit(-1);
}

// The player at the head of the path: where following the head leaves a
// choice, the weakest deduction that settles it says what it costs (the
// forced tiles 1, the chains 2, connectivity 3, look-ahead 4); where none
// does, every way open is tried in turn, each for the cost of a real guess,
// a wrong way for a bounded number of steps. False when the state is not
// entered: the path is over, the cap is reached, or the way's budget is spent.
bool GuessWalk::visit(int budgetOwner) {
    if (solver_.over() || states_ >= guessCap) return false;
    if (budgetOwner >= 0) {
        long long& budget = frames_[static_cast<size_t>(budgetOwner)].budget;
        const bool spent = budget <= 0;
        --budget;
        if (spent) return false;
    }
    ++states_;
    std::vector<GridPos> ways = solver_.ways(followHeadGrade);
    if (ways.size() > 1) {
        int grade = forcedTilesGrade;
        for (; grade <= lookAheadGrade; ++grade) {
            ways = solver_.ways(grade);
            if (ways.size() <= 1) break;
        }
        const bool settled = grade <= lookAheadGrade;
        guesses_ += settled ? grade - followHeadGrade : (guessGrade - followHeadGrade) * static_cast<long long>(ways.size());
    }
    Frame frame;
    frame.ways = std::move(ways);
    frame.depth = solver_.path().size();
    frame.onLine = budgetOwner < 0;
    frame.budgetOwner = budgetOwner;
    frames_.push_back(std::move(frame));
    return true;
}

bool GuessWalk::advance(int states) {
    const long long stopAt = states_ + states;
    while (!done_ && states_ < stopAt) {
        Frame& top = frames_.back();
        if (top.next >= top.ways.size()) {
            frames_.pop_back();
            if (frames_.empty()) {
                done_ = true;
                break;
            }
            solver_.undo();
            done_ = states_ >= guessCap;
            continue;
        }
        const GridPos next = top.ways[top.next++];
        const bool stays = top.onLine && top.depth < line_.size() && line_[top.depth] == next;
        // A way off the line from the line gets a budget of its own; further
        // off, the ways share the one they came from.
        if (top.onLine) top.budget = statesTriedOffTheLine;
        const int owner = stays ? -1 : (top.onLine ? static_cast<int>(frames_.size()) - 1 : top.budgetOwner);
        solver_.step(next);
        if (!visit(owner)) {
            solver_.undo();
            done_ = states_ >= guessCap;
        }
    }
    return done_;
}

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
    GuessWalk guessWalk(grid, mode, winningPath);
    while (!guessWalk.advance(4096)) {
    }
    result.guesses = guessWalk.guesses();
    result.capped = guessWalk.capped();
    if (mode == PuzzleMode::Trap && !winningPath.empty()) result.unsettledChoices = unsettledChoices(grid, winningPath);
    result.secondsPerDecision =
        timeSecondsPerTile * grid.tileCount() / static_cast<double>(std::max<long long>(1, result.guesses));
    return result;
}
