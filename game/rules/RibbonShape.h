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
//
// `hidden`, when given, says for each point whether its tile lies under a
// cover (Dark's tiles out of sight). A step between two hidden tiles is left
// out, since the covers would let it show only in the gaps between them; a
// step with one end in sight is kept and runs on under the cover.
std::vector<RibbonRun> straightRuns(const std::vector<engine::Vec2>& points,
                                    const std::vector<bool>& hidden = {});

}  // namespace board
