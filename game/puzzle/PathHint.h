#pragma once
// What the hint bulb shows for a path drawn so far: the next tile of a
// winning path when the path can still be finished, or else the last tile of
// the path from which the level can still be won, where the path must go
// back to.
#include <vector>

#include "puzzle/LevelGrid.h"

struct PathHint {
    bool found = false;   // false: not even the start leads to a win (a broken board), or the path is whole
    bool goBack = false;  // the path cannot be finished: `tile` is on it, the player undoes back to it
    GridPos tile;
};

// `drawn` as for completePath: from the start, each step to a neighbour.
PathHint findPathHint(const LevelGrid& grid, const std::vector<GridPos>& drawn);
