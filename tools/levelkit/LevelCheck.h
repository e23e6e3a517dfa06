#pragma once
// Checks one level file as the game will load it, under the rules of its mode,
// and measures it: size, tiles, solutions up to a cap and a difficulty figure.
#include <string>
#include <vector>

#include "LevelGrid.h"
#include "LevelMode.h"

// Time levels give 0.4 s per tile; beyond this many tiles there is no time left
// to think, so larger boards do not belong in that mode.
constexpr int timeModeMaxTiles = 32;

struct LevelReport {
    bool ok = false;
    std::string problem;       // why the level is broken; empty when ok
    int rows = 0;
    int cols = 0;
    int tiles = 0;             // candy tiles, start and finish
    int blocked = 0;           // bricks, or fake candies in Trap levels
    long long solutions = 0;   // counted up to the cap
    long long difficulty = 0;  // solver steps needed to settle the count
    std::vector<GridPos> path; // one solution
};

LevelReport checkLevel(const std::string& fileText, LevelMode mode, long long solutionCap);
