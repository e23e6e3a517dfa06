/*
 * Checks the geometry that decides where a path can go: whether two tile boxes touch edge to edge,
 * through which side a step leaves, and how many usable tiles surround one. The boxes are plain
 * values, so the tests need no board and no engine. Adjacency and step direction are probed with
 * the same offsets, 60.9 and 61.5 units, just inside and outside the tolerance. The two must stay
 * in agreement: a pair that is not adjacent has no direction either.
 */
#include <gtest/gtest.h>

#include "rules/TileGeometry.h"

using board::TileBox;

namespace {

TileBox tile60(float x, float y) { return {x, y, 60, 60}; }

struct AdjacencyCase {
    const char* what;
    TileBox a, b;
    bool adjacent;
};

TEST(TileAdjacency, FollowsTheEdgeToEdgeRuleBothWays) {
    // x and y are box centres: sizes 60 and 40 touch at 30 + 20 = 50, which is 150 - 100. The
    // tolerance applies only along the step, as a row difference of 0.01 already breaks adjacency.
    const AdjacencyCase cases[] = {
        {"right neighbour", tile60(100, 200), tile60(160, 200), true},
        {"upper neighbour", tile60(100, 200), tile60(100, 260), true},
        {"within the 1-unit tolerance", tile60(100, 200), tile60(160.9f, 200), true},
        {"just outside the tolerance", tile60(100, 200), tile60(161.5f, 200), false},
        {"rows differ by a hair", tile60(100, 200), tile60(160, 200.01f), false},
        {"diagonal", tile60(100, 200), tile60(160, 260), false},
        {"two apart", tile60(100, 200), tile60(220, 200), false},
        {"itself", tile60(100, 200), tile60(100, 200), false},
        {"different sizes touching", TileBox{100, 200, 60, 60}, TileBox{150, 200, 40, 40}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(board::tilesAdjacent(c.a, c.b), c.adjacent) << c.what;
        EXPECT_EQ(board::tilesAdjacent(c.b, c.a), c.adjacent) << c.what << " (reversed)";
    }
}

// y grows upwards, so a target at 260 seen from 200 lies up.
TEST(StepDirection, NamesTheSideThePathLeavesThrough) {
    const TileBox from = tile60(100, 200);
    const struct {
        TileBox to;
        int exit;
    } cases[] = {
        {tile60(160, 200), board::kRight},
        {tile60(40, 200), board::kLeft},
        {tile60(100, 260), board::kUp},
        {tile60(100, 140), board::kDown},
        {tile60(160.9f, 200), board::kRight},
        {tile60(161.5f, 200), board::kNoDirection},
        {tile60(160, 260), board::kNoDirection},
        {tile60(100, 200), board::kNoDirection},
        {tile60(160, 200.01f), board::kNoDirection},
    };
    for (const auto& c : cases)
        EXPECT_EQ(board::stepDirection(from, c.to), c.exit) << c.to.x << "," << c.to.y;
}

TEST(FreeNeighbours, CountsOnlyAdjacentUnpassedWalkableTiles) {
    // The two flags after each box are passed and walkable.
    const TileBox centre = tile60(100, 100);
    const std::vector<board::NeighbourCandidate> around = {
        {tile60(160, 100), false, true},   // free candy on the right: counts
        {tile60(40, 100), true, true},     // already on the path
        {tile60(100, 160), false, false},  // brick or fake candy
        {tile60(100, 40), false, true},    // free below: counts
        {tile60(160, 160), false, true},   // diagonal
        {tile60(100, 100), false, true},   // the tile itself
    };
    EXPECT_EQ(board::countFreeNeighbours(centre, around), 2);
    EXPECT_EQ(board::countFreeNeighbours(centre, {}), 0);
}

}  // namespace
