#pragma once
// The two geometric rules every path step rests on, written over plain boxes
// so they can be checked without building any sprite: which tiles touch edge
// to edge, and from which side a step enters a tile.

#include <vector>

namespace board {

// Direction codes, seen from the tile that holds the code, pointing to the
// neighbour along the path.
enum Direction : int {
    kNoDirection = 0,
    kUp = 1,      // greater y
    kDown = -1,   // smaller y
    kRight = 2,   // greater x
    kLeft = -2,   // smaller x
};

// A tile's centre and the size of its bounding box (scale included).
struct TileBox {
    float x = 0, y = 0, w = 0, h = 0;
};

// Tiles touching edge to edge along a row or a column, within one design unit.
// Rows and columns must match exactly; a tile is never its own neighbour.
bool tilesAdjacent(const TileBox& a, const TileBox& b);

// The side through which a step leaves `from` to enter `to`: kRight, kLeft,
// kUp or kDown in that order of testing, or kNoDirection when `to` is not an
// orthogonal neighbour of `from`. The entered tile's entry code is the opposite.
int stepDirection(const TileBox& from, const TileBox& to);

// A tile as the free-neighbour count sees it: where it is, whether the path
// already holds it, and whether the mode lets the path go on into it.
struct NeighbourCandidate {
    TileBox box;
    bool passed = false;
    bool walkable = false;
};

// How many candidates are adjacent to `tile`, not passed and walkable. Zero
// at the end of a path that is not on the finish means a dead end.
int countFreeNeighbours(const TileBox& tile, const std::vector<NeighbourCandidate>& candidates);

}  // namespace board
