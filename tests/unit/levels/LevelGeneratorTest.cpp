#include <gtest/gtest.h>

#include "LevelCheck.h"
#include "rules/LevelMap.h"
#include "puzzle/LevelGenerator.h"
#include "puzzle/PathSolver.h"

namespace {

GenerateRequest request(PuzzleMode mode, int rows, int cols, int blocked, bool unique) {
    GenerateRequest r;
    r.mode = mode;
    r.rows = rows;
    r.cols = cols;
    r.blocked = blocked;
    r.unique = unique;
    return r;
}

}  // namespace

TEST(LevelGenerator, SameSeedSameLevel) {
    const GenerateRequest asked = request(PuzzleMode::Arcade, 6, 6, 4, true);
    const std::optional<LevelGrid> a = LevelGenerator(99).generate(asked);
    const std::optional<LevelGrid> b = LevelGenerator(99).generate(asked);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->toText(), b->toText());
    const std::optional<LevelGrid> other = LevelGenerator(100).generate(asked);
    ASSERT_TRUE(other);
    EXPECT_NE(a->toText(), other->toText());
}

TEST(LevelGenerator, MakesLevelsThatPassTheCheck) {
    struct Case { LevelMode mode; int rows, cols, blocked; bool unique; };
    for (const Case& c : {Case{LevelMode::Arcade, 3, 3, 0, false}, Case{LevelMode::Arcade, 7, 7, 6, true},
                          Case{LevelMode::Time, 5, 5, 3, true}, Case{LevelMode::Trap, 6, 7, 5, true}}) {
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            const std::optional<LevelGrid> level =
                LevelGenerator(seed).generate(request(puzzleMode(c.mode), c.rows, c.cols, c.blocked, c.unique));
            ASSERT_TRUE(level) << modeName(c.mode) << " seed " << seed;
            EXPECT_EQ(level->rows(), c.rows);
            EXPECT_EQ(level->cols(), c.cols);
            EXPECT_EQ(level->blockedCount(), c.blocked);
            const LevelReport report = checkLevel(level->toText(), c.mode, 10);
            EXPECT_TRUE(report.ok) << report.problem << "\n" << level->toText();
            if (c.unique) {
                EXPECT_EQ(report.solutions, 1) << level->toText();
            }
        }
    }
}

TEST(LevelGenerator, RefusesBoardsWithoutRoomForAPath) {
    EXPECT_FALSE(LevelGenerator(1).generate(request(PuzzleMode::Arcade, 1, 1, 0, false)));
    EXPECT_FALSE(LevelGenerator(1).generate(request(PuzzleMode::Arcade, 3, 3, 8, false)));
}
