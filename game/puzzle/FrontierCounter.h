#pragma once
// Counts the winning paths of a level exactly, row by row, without trying
// paths one by one: after each tile it keeps only how the path pieces drawn so
// far cross the border between the tiles done and the tiles to come, and how
// many ways lead to each such crossing. The work grows with the board's width,
// not with the number of ways through it, so even an open 10 x 10 board, whose
// winning paths run into the millions or none at all, is settled at once.
#include <cstdint>

#include "puzzle/LevelGrid.h"

#include <vector>

// Saturates at `cap`. The grid must be valid (at most LevelGrid::maxSide wide).
uint64_t countWinningPaths(const LevelGrid& grid, uint64_t cap);

// One winning path, start first, read back from the same sweep; empty when
// there is none.
std::vector<GridPos> findWinningPath(const LevelGrid& grid);
