#pragma once
// The shape of the ribbon that shows the drawn path: the path's tile centres
// cut into straight stretches, so that each stretch is one piece of ribbon
// and each turn one round joint. Plain geometry, checked without a board.
#include <vector>

#include "engine/Types.h"

namespace board {

// A straight stretch of the path, from one tile centre to another.
struct RibbonRun {
    engine::Vec2 from, to;
    bool operator==(const RibbonRun&) const = default;
};

// The stretches of a path through tile centres, in order from the start: a
// new one begins wherever the path turns. None for a path of one tile.
std::vector<RibbonRun> straightRuns(const std::vector<engine::Vec2>& points);

}  // namespace board
