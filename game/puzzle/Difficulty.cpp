#include "puzzle/Difficulty.h"

#include <algorithm>

#include "puzzle/PersonSolver.h"

namespace {

// Whether the deductions up to `grade` carry the player from the start to the
// girl with a single way at every step.
bool solvesWithoutGuess(PersonSolver& solver, int grade) {
    solver.restart();
    while (!solver.over()) {
        const std::vector<GridPos> ways = solver.ways(grade);
        if (ways.size() != 1) return false;
        solver.step(ways.front());
    }
    return solver.won();
}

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

int unsettledChoices(const LevelGrid& grid, const std::vector<GridPos>& winningPath) {
    PersonSolver solver(grid, PuzzleMode::Trap);
    int unsettled = 0;
    for (size_t i = 0; i + 1 < winningPath.size(); ++i) {
        const std::vector<GridPos> ways = solver.ways(lookAheadGrade);
        const bool fakeOpen = std::any_of(ways.begin(), ways.end(), [&grid](GridPos at) { return !grid.walkable(at); });
        // A fake taken for a real candy can also rule out the right step.
        const bool misled = std::find(ways.begin(), ways.end(), winningPath[i + 1]) == ways.end();
        unsettled += fakeOpen || misled ? 1 : 0;
        solver.step(winningPath[i + 1]);
    }
    return unsettled;
}

Difficulty measureDifficulty(const LevelGrid& grid, PuzzleMode mode, const std::vector<GridPos>& winningPath) {
    PersonSolver solver(grid, mode);
    Difficulty result;
    for (int grade = followHeadGrade; grade <= lookAheadGrade; ++grade) {
        if (solvesWithoutGuess(solver, grade)) {
            result.grade = grade;
            break;
        }
    }
    solver.restart();
    ForkCount count;
    countGuesses(solver, winningPath, count, nullptr);
    result.guesses = count.guesses;
    result.capped = count.states >= guessCap;
    if (mode == PuzzleMode::Trap && !winningPath.empty()) result.unsettledChoices = unsettledChoices(grid, winningPath);
    result.secondsPerDecision =
        timeSecondsPerTile * grid.tileCount() / static_cast<double>(std::max<long long>(1, result.guesses));
    return result;
}
