#pragma once
// The rest of a winning path from a path drawn so far: what a hint needs. The
// tiles already drawn are taken out of the board and the row-by-row sweep
// (FrontierCounter.h) joins the head to the finish through every tile left,
// so even a 9 x 9 board is settled within a frame.
#include <vector>

#include "puzzle/LevelGrid.h"

// `drawn` runs from the start, each step to a neighbour, never onto a
// blocked tile or twice onto one tile. The answer is the whole winning path
// beginning with `drawn`, or empty when the path drawn can no longer win (or
// does not begin on the start).
std::vector<GridPos> completePath(const LevelGrid& grid, const std::vector<GridPos>& drawn);
