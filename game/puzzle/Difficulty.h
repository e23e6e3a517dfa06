#pragma once
// How hard a board is for a person, measured with the person-like solver
// (PersonSolver.h) rather than with a search: the grade is the weakest set of
// deductions that solves the board from the start without a guess, and the
// guesses are the times the player has to stop and choose, at a fork where
// following the head does not settle the next step. A fork that a stronger
// deduction settles counts once; where none does, the player tries the ways
// one after the other, and every fork met on a way tried counts too.
#include <vector>

#include "puzzle/LevelGrid.h"
#include "puzzle/PuzzleMode.h"

struct Difficulty {
    int grade = 6;              // 1 to 5, or 6 when even one step of look-ahead leaves a guess
    long long guesses = 0;      // stops growing at guessCap
    // Trap: steps of the winning path at which a fake candy that neither the
    // notices nor the board have settled is still one of the ways.
    int unsettledChoices = 0;
    // Time: the seconds the clock gives per tile over the forks of the board,
    // the time a decision gets (the whole allowance when there is none).
    double secondsPerDecision = 0;
};

// Beyond this many states tried the guesses stop counting: the board is very hard.
constexpr long long guessCap = 20000;

// `winningPath` is the board's solution, start first (for the Trap figure).
Difficulty measureDifficulty(const LevelGrid& grid, PuzzleMode mode, const std::vector<GridPos>& winningPath);
