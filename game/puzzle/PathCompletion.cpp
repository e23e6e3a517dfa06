#include "puzzle/PathCompletion.h"

#include <algorithm>

#include "puzzle/FrontierCounter.h"

std::vector<GridPos> completePath(const LevelGrid& grid, const std::vector<GridPos>& drawn) {
    if (drawn.empty() || !(drawn.front() == grid.start())) return {};
    const GridPos head = drawn.back();
    if (head == grid.finish()) {
        return static_cast<int>(drawn.size()) == grid.tileCount() ? drawn : std::vector<GridPos>{};
    }
    // The rest of the board as a level of its own, from the head to the finish.
    LevelGrid rest = grid;
    for (size_t i = 0; i + 1 < drawn.size(); ++i) rest.setCode(drawn[i], TileBlocked);
    rest.setEnds(head, grid.finish());
    std::vector<GridPos> tail = findWinningPath(rest);
    if (tail.empty()) return {};
    if (!(tail.front() == head)) std::reverse(tail.begin(), tail.end());
    std::vector<GridPos> whole = drawn;
    whole.insert(whole.end(), tail.begin() + 1, tail.end());
    return whole;
}
