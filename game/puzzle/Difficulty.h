#pragma once
// How hard a board is for a person, measured with the person-like solver
// (PersonSolver.h) rather than with a search. The grade is the weakest set of
// deductions that solves the board from the start without a guess. The
// guesses count the choices the board puts to the player, each by the thought
// it takes: at a fork where following the head does not settle the next
// step, the weakest deduction that does settle it costs its grade less one
// (the forced tiles 1, up to the look-ahead 4); where none settles it, the
// player tries the ways one after the other, each way tried costing 5, and
// every fork met on a way tried counts too (on a wrong way, for the first few
// hundred steps tried).
#include <vector>

#include "puzzle/LevelGrid.h"
#include "puzzle/PuzzleMode.h"

struct Difficulty {
    int grade = 6;              // 1 to 5, or 6 when even one step of look-ahead leaves a guess
    long long guesses = 0;
    bool capped = false;        // the walk stopped after guessCap states: harder than the figure says
    // Trap: steps of the winning path at which a fake candy that neither the
    // notices nor the board have settled is still one of the ways (or, taken
    // for real, hides the right one).
    int unsettledChoices = 0;
    // Time: the seconds the clock gives per tile over the forks of the board,
    // the time a decision gets (the whole allowance when there is none).
    double secondsPerDecision = 0;
};

// Beyond this many states tried the guesses stop counting: the board is very hard.
constexpr long long guessCap = 40000;

// `winningPath` is the board's solution, start first (for the Trap figure).
Difficulty measureDifficulty(const LevelGrid& grid, PuzzleMode mode, const std::vector<GridPos>& winningPath);

// Trap: the unsettled choices alone, which are quick to count: steps of the
// winning path at which the player cannot tell a fake from the right way.
int unsettledChoices(const LevelGrid& grid, const std::vector<GridPos>& winningPath);
