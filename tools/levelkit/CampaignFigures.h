#pragma once
// The figures that tell whether a mode's run of levels is one a player wants
// to finish: how it grows, whether every level is harder than the ones before
// it, whether any stands out, and whether Trap plays fair and Time leaves time
// to think. `levelkit check` prints them, the campaign is picked by them and a
// test holds the shipped levels to them.
#include <vector>

#include "LevelCheck.h"
#include "LevelMode.h"

struct ModeFigures {
    int levels = 0;
    int warmUps = 0;                 // levels of at most 4 x 4
    int largestSide = 0;
    int fewestPerSize = 0;           // the smallest number of levels of one size above the warm-ups
    double guessRho = 0;             // rank correlation of the guesses with the level number
    double weakestSizeRho = 1;       // the lowest such correlation inside one size above the warm-ups
    int lastFiveInHardestTenth = 0;  // how many of the last five levels are among the mode's hardest tenth
    double highestToSizeMedian = 0;  // the largest guesses over twice the median of the level's size
    int noChoice = 0;                // levels without a single fork
    int unsettledEarly = 0;          // Trap: the most unsettled choices of a level from 0 to 29
    int unsettledLate = 0;           // Trap: the most after that
    int highestGrade = 0;
    double decisionTimeRho = 0;      // Time: rank correlation of the time a decision gets with the level number
};

// Levels of Trap from 0 to this one must settle every fake before the choice.
constexpr int trapFairUntil = 29;

// The figures of one mode's levels, in level order.
ModeFigures modeFigures(const std::vector<LevelReport>& levels);

// The fewest tiles in which two boards differ, after turning and mirroring,
// over every pair of the given boards; INT_MAX when no two have one size.
int closestBoards(const std::vector<LevelGrid>& boards);

// Spearman's rank correlation of two series of one length (ties share their
// mean rank); 0 when either series is constant.
double rankCorrelation(const std::vector<double>& a, const std::vector<double>& b);
