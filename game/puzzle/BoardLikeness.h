#pragma once
// How alike two boards are to a player: a board turned or mirrored is the same
// puzzle, and one that differs in a couple of tiles plays almost the same.
#include <climits>

#include "puzzle/LevelGrid.h"

// The fewest tiles in which `a` differs from any of the eight turns and
// mirror images of `b` (a quarter turn swaps the sides); INT_MAX when no image
// of `b` has the size of `a`.
int boardDistance(const LevelGrid& a, const LevelGrid& b);
