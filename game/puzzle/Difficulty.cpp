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

struct ForkCount {
    long long forks = 0;
    long long states = 0;
};

// Every way the full set of deductions leaves open is tried; on each, the
// forks that following the head alone does not settle are counted.
void countForks(PersonSolver& solver, ForkCount& count) {
    if (solver.over() || count.states >= guessCap) return;
    ++count.states;
    if (solver.ways(followHeadGrade).size() > 1) ++count.forks;
    for (GridPos next : solver.ways(lookAheadGrade)) {
        solver.step(next);
        countForks(solver, count);
        solver.undo();
        if (count.states >= guessCap) return;
    }
}

int unsettledFakes(PersonSolver& solver, const LevelGrid& grid, const std::vector<GridPos>& winningPath) {
    solver.restart();
    int unsettled = 0;
    for (size_t i = 0; i + 1 < winningPath.size(); ++i) {
        const std::vector<GridPos> ways = solver.ways(lookAheadGrade);
        const bool fakeOpen = std::any_of(ways.begin(), ways.end(), [&grid](GridPos at) { return !grid.walkable(at); });
        unsettled += fakeOpen ? 1 : 0;
        solver.step(winningPath[i + 1]);
    }
    return unsettled;
}

}  // namespace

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
    countForks(solver, count);
    result.guesses = count.states >= guessCap ? std::max(count.forks, guessCap) : count.forks;
    if (mode == PuzzleMode::Trap && !winningPath.empty()) result.unsettledChoices = unsettledFakes(solver, grid, winningPath);
    result.secondsPerDecision =
        timeSecondsPerTile * grid.tileCount() / static_cast<double>(std::max<long long>(1, result.guesses));
    return result;
}
