#pragma once
// Checks one level file as the game will load it, under the rules of its mode,
// and measures it: size, tiles, solutions up to a cap, and how hard it is for
// a person (the grade and the guesses of the person-like solver).
#include <string>
#include <vector>

#include "LevelMode.h"
#include "rules/LevelMap.h"
#include "puzzle/Difficulty.h"
#include "puzzle/LevelGrid.h"

struct LevelReport {
    bool ok = false;
    std::string problem;       // why the level is broken; empty when ok
    int rows = 0;
    int cols = 0;
    int tiles = 0;             // candy tiles, start and finish
    int blocked = 0;           // bricks, or fake candies in Trap levels
    long long solutions = 0;   // counted up to the cap
    Difficulty difficulty;     // measured on levels with a solution
    LevelGrid grid{0, 0};      // the board as read
    std::vector<GridPos> path; // one solution
};

LevelReport checkLevel(const std::string& fileText, LevelMode mode, long long solutionCap);
