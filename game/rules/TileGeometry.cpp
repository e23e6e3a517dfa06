#include "rules/TileGeometry.h"

namespace board {

namespace {

// Tolerance of the edge-to-edge test, in design units.
constexpr float kEdgeTolerance = 1.0f;

bool within(float value, float target) {
    return target - kEdgeTolerance <= value && value <= target + kEdgeTolerance;
}

// Two centres on one line are neighbours when the gap between them is the sum
// of the half extents. The sum is built from the smaller centre.
bool touchAlongLine(float p1, float e1, float p2, float e2) {
    if (p1 == p2) return false;
    float smaller = p1 < p2 ? p1 : p2;
    float larger = p1 < p2 ? p2 : p1;
    float reach = smaller + e1 / 2 + e2 / 2;
    return within(reach, larger);
}

}  // namespace

bool tilesAdjacent(const TileBox& a, const TileBox& b) {
    if (a.y == b.y) return touchAlongLine(a.x, a.w, b.x, b.w);
    if (a.x == b.x) return touchAlongLine(a.y, a.h, b.y, b.h);
    return false;
}

int stepDirection(const TileBox& from, const TileBox& to) {
    // Sums in the order the rule states them, so rounding matches it exactly.
    if (to.x > from.x && within(from.x + to.w / 2 + from.w / 2, to.x) && to.y == from.y) return kRight;
    if (to.x < from.x && within(to.x + to.w / 2 + from.w / 2, from.x) && to.y == from.y) return kLeft;
    if (to.y > from.y && within(from.y + to.h / 2 + from.h / 2, to.y) && to.x == from.x) return kUp;
    if (to.y < from.y && within(to.y + to.h / 2 + from.h / 2, from.y) && to.x == from.x) return kDown;
    return kNoDirection;
}

int countFreeNeighbours(const TileBox& tile, const std::vector<NeighbourCandidate>& candidates) {
    int count = 0;
    for (const NeighbourCandidate& c : candidates)
        if (c.walkable && !c.passed && tilesAdjacent(tile, c.box)) ++count;
    return count;
}

}  // namespace board
