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
#include "puzzle/PersonSolver.h"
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

// The grade alone, worked out a few of the person-like solver's steps at a
// time, for makers that must not hold up a frame. It tries the grades from 1
// up to `highest`; the answer is the one measureDifficulty gives, or
// guessGrade when no grade up to `highest` solves the board.
class GradeWalk {
public:
    GradeWalk(const LevelGrid& grid, PuzzleMode mode, int highest = lookAheadGrade);

    // Takes at most `steps` steps of the walk; true once the grade is known.
    bool advance(int steps);
    bool done() const { return done_; }
    int grade() const { return grade_; }

private:
    PersonSolver solver_;
    int highest_;
    int trying_ = followHeadGrade;
    int grade_ = guessGrade;
    bool done_ = false;
};

// The guesses and the cap of measureDifficulty, counted a state of the
// player's walk at a time (its walk, without the recursion, so that it can
// stop between any two states and go on later).
class GuessWalk {
public:
    // `winningPath` is the board's solution, start first.
    GuessWalk(const LevelGrid& grid, PuzzleMode mode, const std::vector<GridPos>& winningPath);

    // Visits at most `states` states of the walk; true once every one is counted.
    bool advance(int states);
    bool done() const { return done_; }
    long long guesses() const { return guesses_; }
    bool capped() const { return states_ >= guessCap; }

private:
    // A state whose ways are being tried: the ways the deductions leave, the
    // next to try, and the budget of steps a way off the winning line gets
    // (`budgetOwner`: the frame whose budget this state's steps draw on, or
    // -1 on the winning line).
    struct Frame {
        std::vector<GridPos> ways;
        size_t next = 0;
        size_t depth = 0;
        bool onLine = true;
        long long budget = 0;
        int budgetOwner = -1;
    };

    bool visit(int budgetOwner);

    PersonSolver solver_;
    std::vector<GridPos> line_;
    std::vector<Frame> frames_;
    long long guesses_ = 0;
    long long states_ = 0;
    bool done_ = false;
};

// Trap: the unsettled choices counted a step of the winning path at a time.
class UnsettledChoiceWalk {
public:
    UnsettledChoiceWalk(const LevelGrid& grid, const std::vector<GridPos>& winningPath);

    // Looks at most `steps` steps further along the path; true once all are counted.
    bool advance(int steps);
    bool done() const { return next_ + 1 >= path_.size(); }
    int unsettled() const { return unsettled_; }

private:
    LevelGrid grid_;
    std::vector<GridPos> path_;
    PersonSolver solver_;
    size_t next_ = 0;
    int unsettled_ = 0;
};
