// The hint bulb's answer against a plain search: on random small boards, for
// every part of random paths drawn from the start, the hint names a tile that
// continues a winning path, or else exactly the last tile of the path from
// which a winning path still exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "puzzle/PathHint.h"

namespace {

const GridPos kSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// Whether some winning path begins with `path`, by trying every step.
bool canWin(const LevelGrid& grid, std::vector<GridPos>& path) {
    const GridPos at = path.back();
    if (at == grid.finish()) return static_cast<int>(path.size()) == grid.tileCount();
    for (GridPos step : kSteps) {
        const GridPos next{at.row + step.row, at.col + step.col};
        if (!grid.walkable(next) || std::find(path.begin(), path.end(), next) != path.end()) continue;
        path.push_back(next);
        const bool wins = canWin(grid, path);
        path.pop_back();
        if (wins) return true;
    }
    return false;
}

bool canWin(const LevelGrid& grid, const std::vector<GridPos>& path, size_t length) {
    std::vector<GridPos> part(path.begin(), path.begin() + static_cast<long>(length));
    return canWin(grid, part);
}

TEST(PathHint, NamesTheNextWinningTileOrTheLastTileToGoBackTo) {
    std::mt19937 random(5);
    int goBacks = 0, onTheWay = 0;
    for (int board = 0; board < 150; ++board) {
        const int rows = 3 + static_cast<int>(random() % 3), cols = 3 + static_cast<int>(random() % 3);
        LevelGrid grid(rows, cols);
        for (int i = static_cast<int>(random() % 4); i > 0; --i)
            grid.setCode({static_cast<int>(random() % rows), static_cast<int>(random() % cols)}, TileBlocked);
        const GridPos a{static_cast<int>(random() % rows), static_cast<int>(random() % cols)};
        const GridPos b{static_cast<int>(random() % rows), static_cast<int>(random() % cols)};
        if (a == b || !grid.walkable(a) || !grid.walkable(b)) continue;
        grid.setEnds(a, b);
        if (!canWin(grid, std::vector<GridPos>{grid.start()}, 1)) {
            EXPECT_FALSE(findPathHint(grid, {grid.start()}).found) << "no way to win: nothing to show";
            continue;
        }
        // A random walk from the start until it is stuck or at the finish.
        std::vector<GridPos> path{grid.start()};
        for (;;) {
            std::vector<GridPos> free;
            for (GridPos step : kSteps) {
                const GridPos next{path.back().row + step.row, path.back().col + step.col};
                if (grid.walkable(next) && std::find(path.begin(), path.end(), next) == path.end()) free.push_back(next);
            }
            if (free.empty() || path.back() == grid.finish()) break;
            path.push_back(free[random() % free.size()]);
        }
        for (size_t length = 1; length <= path.size(); ++length) {
            const std::vector<GridPos> drawn(path.begin(), path.begin() + static_cast<long>(length));
            const PathHint hint = findPathHint(grid, drawn);
            if (canWin(grid, path, length)) {
                if (static_cast<int>(length) == grid.tileCount()) continue;  // already won
                ASSERT_TRUE(hint.found && !hint.goBack) << grid.toText();
                std::vector<GridPos> longer = drawn;
                longer.push_back(hint.tile);
                EXPECT_EQ(std::abs(hint.tile.row - drawn.back().row) + std::abs(hint.tile.col - drawn.back().col), 1);
                EXPECT_TRUE(canWin(grid, longer, longer.size())) << grid.toText();
                ++onTheWay;
            } else {
                size_t last = length - 1;
                while (!canWin(grid, path, last)) --last;
                ASSERT_TRUE(hint.found && hint.goBack) << grid.toText();
                EXPECT_EQ(hint.tile, path[last - 1]) << grid.toText() << " after " << length << " tiles";
                ++goBacks;
            }
        }
    }
    // The boards gave both kinds of answer many times over.
    EXPECT_GT(onTheWay, 30);
    EXPECT_GT(goBacks, 30);
}

}  // namespace
