/*
 * Holds the path solver, the row-by-row counter and the path finder against known counts and
 * against a plain search that tries every step. A winning path runs from start to finish over
 * neighbouring tiles and visits each walkable tile exactly once. Counts are compared first, then
 * any path returned is checked tile by tile, so a right count with a wrong path still fails.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "rules/LevelMap.h"
#include "puzzle/FrontierCounter.h"
#include "puzzle/PathSolver.h"

namespace {

// A fatal assertion cannot be used in a function that returns a value, so a bad map is reported
// here and the grid is still handed back.
LevelGrid gridOf(const std::string& text) {
    LevelGrid grid = LevelGrid::fromRows(readLevelMap(text));
    EXPECT_TRUE(grid.valid()) << grid.problem();
    return grid;
}

// Plain exhaustive search with no pruning at all, to hold the solver against.
long long naiveCount(const LevelGrid& grid, GridPos at, std::vector<bool>& used, int visited) {
    // The finish always ends a path, so arriving there with tiles left over counts as no solution
    // rather than a way to go on.
    if (at == grid.finish()) return visited == grid.tileCount() ? 1 : 0;
    long long total = 0;
    const GridPos steps[4] = {{at.row - 1, at.col}, {at.row + 1, at.col}, {at.row, at.col - 1}, {at.row, at.col + 1}};
    for (GridPos next : steps) {
        // Asked before the index is worked out, because a step can leave the board and a row of -1
        // would point outside the list.
        if (!grid.walkable(next)) continue;
        const size_t i = static_cast<size_t>(next.row * grid.cols() + next.col);
        if (used[i]) continue;
        used[i] = true;
        total += naiveCount(grid, next, used, visited + 1);
        // Freed again so that the other branches can use the tile; without this, later steps would
        // miss solutions.
        used[i] = false;
    }
    return total;
}

// The start is marked and counted as visited before the first step, so a complete path reaches
// exactly tileCount.
long long naiveCount(const LevelGrid& grid) {
    std::vector<bool> used(static_cast<size_t>(grid.rows() * grid.cols()), false);
    used[static_cast<size_t>(grid.start().row * grid.cols() + grid.start().col)] = true;
    return naiveCount(grid, grid.start(), used, 1);
}

void expectWinningPath(const LevelGrid& grid, const std::vector<GridPos>& path) {
    // Fatal, because front and back below must not be called on an empty path. It leaves only this
    // helper; the calling test goes on.
    ASSERT_EQ(static_cast<int>(path.size()), grid.tileCount());
    EXPECT_EQ(path.front(), grid.start());
    EXPECT_EQ(path.back(), grid.finish());
    for (size_t i = 0; i < path.size(); ++i) {
        EXPECT_TRUE(grid.walkable(path[i]));
        if (i > 0) {
            EXPECT_EQ(std::abs(path[i].row - path[i - 1].row) + std::abs(path[i].col - path[i - 1].col), 1);
        }
        // With the length equal to tileCount and every tile walkable, having no tile twice means
        // that none was left out.
        for (size_t j = 0; j < i; ++j) EXPECT_NE(path[i], path[j]);
    }
}

}  // namespace

TEST(PathSolver, CountsKnownBoards) {
    struct Case { const char* name; const char* map; long long solutions; };
    // The colours are those of a chequerboard, which every step changes. An open 3x3 board has 5
    // tiles of one colour and 4 of the other, so a path over all 9 must start and end on the
    // colour with 5; a finish beside the corner has the other one.
    const Case cases[] = {
        {"start next to finish", "1\t1", 1},
        {"a row", "1\t0\t0\t1", 1},
        {"finish too early in the row", "0\t1\t1", 0},
        {"open 3x3 corner to corner", "1\t0\t0\n0\t0\t0\n0\t0\t1", 2},
        {"3x3 colours forbid it", "1\t1\t0\n0\t0\t0\n0\t0\t0", 0},
        {"brick cuts the board", "1\t0\t3\n3\t3\t0\n0\t0\t1", 0},
        {"candy behind a brick corner", "1\t0\t0\n3\t3\t0\n0\t3\t1", 0},
        {"bricks leave one way", "1\t0\t0\n3\t3\t0\n1\t0\t0", 1},
    };
    for (const Case& c : cases) {
        const LevelGrid grid = gridOf(c.map);
        PathSolver solver(grid);
        const SearchResult result = solver.count(100);
        EXPECT_EQ(result.solutions, c.solutions) << c.name;
        EXPECT_EQ(result.solutions, naiveCount(grid)) << c.name;
        EXPECT_EQ(countWinningPaths(grid, 100), static_cast<uint64_t>(c.solutions)) << c.name;
        if (c.solutions > 0) {
            expectWinningPath(grid, solver.solve());
        } else {
            EXPECT_TRUE(solver.solve().empty()) << c.name;
        }
    }
}

TEST(PathSolver, AgreesWithPlainSearchOnRandomBoards) {
    // The pruning may only cut branches that hold no solution.
    std::mt19937 random(7);
    // The fixed seed gives the same boards on every run. They have at most 4 x 5 tiles, which
    // keeps the search without pruning affordable.
    for (int round = 0; round < 400; ++round) {
        const int rows = 2 + static_cast<int>(random() % 3);
        const int cols = 2 + static_cast<int>(random() % 4);
        LevelGrid grid(rows, cols);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                if (random() % 5 == 0) grid.setCode({r, c}, MapBrick);
            }
        }
        const GridPos a{static_cast<int>(random() % rows), static_cast<int>(random() % cols)};
        const GridPos b{static_cast<int>(random() % rows), static_cast<int>(random() % cols)};
        // One tile cannot be both ends, so such rounds are skipped and fewer than 400 boards may
        // be compared.
        if (a == b) continue;
        grid.setEnds(a, b);
        PathSolver solver(grid);
        const SearchResult result = solver.count(PathSolver::unlimited);
        const long long expected = naiveCount(grid);
        ASSERT_EQ(result.solutions, expected) << grid.toText();
        ASSERT_EQ(countWinningPaths(grid, 1000000), static_cast<uint64_t>(expected)) << grid.toText();
        if (result.solutions > 0) expectWinningPath(grid, result.path);
        const std::vector<GridPos> swept = findWinningPath(grid);
        if (expected > 0) {
            expectWinningPath(grid, swept);
        } else {
            EXPECT_TRUE(swept.empty());
        }
    }
}

TEST(PathSolver, RowByRowCountSettlesOpenBoards) {
    // From one corner to the next along a side of an open n x n board there are
    // 1, 2, 8, 86 and 1770 ways for n = 2 .. 6; corner to opposite corner of an
    // even board there are none (the ends have the same colour).
    const uint64_t known[] = {0, 1, 2, 8, 86, 1770};
    // The count for side n stands at known[n - 1], so n = 4 reads 8; the entry at index 0 is never
    // used.
    for (int n = 2; n <= 6; ++n) {
        LevelGrid grid(n, n);
        grid.setEnds({0, 0}, {n - 1, 0});
        EXPECT_EQ(countWinningPaths(grid, PathSolver::unlimited), known[n - 1]) << n;
        PathSolver solver(grid);
        EXPECT_EQ(solver.count(PathSolver::unlimited).solutions, static_cast<long long>(known[n - 1])) << n;
    }
    LevelGrid open(10, 10);
    open.setEnds({0, 0}, {9, 9});
    EXPECT_EQ(countWinningPaths(open, 10), 0u);
    EXPECT_TRUE(PathSolver(open).solve().empty());
    open.setCode({9, 9}, MapCandy);
    // Now the colours allow a path: 100 tiles take 99 steps, so the ends must differ in colour,
    // and row plus column is 8 for one and 17 for the other.
    open.setEnds({4, 4}, {9, 8});
    EXPECT_EQ(countWinningPaths(open, 10), 10u);  // capped
    expectWinningPath(open, PathSolver(open).solve());
}

TEST(PathSolver, CapAndBudgetStopTheSearch) {
    const LevelGrid open = gridOf("1\t0\t0\t0\n0\t0\t0\t0\n0\t0\t0\t0\n1\t0\t0\t0");
    PathSolver solver(open);
    const long long all = solver.count(PathSolver::unlimited).solutions;
    ASSERT_GT(all, 2);
    // This is the 4 x 4 board with 8 ways from the test above, so a cap of 2 really cuts the count
    // short.
    EXPECT_EQ(solver.count(2).solutions, 2);
    const SearchResult cut = solver.count(PathSolver::unlimited, 3);
    EXPECT_FALSE(cut.complete);
    // The same solver finishes again after the cut search, so a budget must hold for one call only
    // and leave nothing behind.
    EXPECT_TRUE(solver.count(PathSolver::unlimited).complete);
}
