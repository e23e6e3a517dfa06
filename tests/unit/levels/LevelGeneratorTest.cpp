/*
 * Generates boards from fixed seeds and judges them by feeding their text to checkLevel, so the
 * generator is not its own witness. The tests cover repeatable output, the requested size and
 * blocked count, requests that cannot be met, and the settling of Trap fakes. Each generate call
 * runs on a new LevelGenerator, so a result depends on its seed and request and not on earlier
 * calls.
 */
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
    // Seed 99 is used in two separate generators, since a second call on the same one could
    // continue its random sequence.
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
            // Without `unique` a board may have several solutions, so the count is checked only
            // where it was asked for.
            if (c.unique) {
                EXPECT_EQ(report.solutions, 1) << level->toText();
            }
        }
    }
}

TEST(LevelGenerator, RefusesBoardsWithoutRoomForAPath) {
    // Both requests leave a single tile (1 x 1, and 9 - 8), but a path needs a separate start and
    // finish.
    EXPECT_FALSE(LevelGenerator(1).generate(request(PuzzleMode::Arcade, 1, 1, 0, false)));
    EXPECT_FALSE(LevelGenerator(1).generate(request(PuzzleMode::Arcade, 3, 3, 8, false)));
}

// Trap fakes moved to where a careful player can read them: the board stays
// unique and keeps its number of fakes, each still beside the path, and the
// choices left unsettled never grow, falling to none on most boards.
TEST(LevelGenerator, SettledFakesLeaveNoMoreUnsettledChoices) {
    int settledAll = 0;
    int unsettledBefore = 0;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        GenerateRequest asked = request(PuzzleMode::Trap, 7, 7, 5, true);
        asked.minFakeNeighbours = 1;
        const std::optional<LevelGrid> random = LevelGenerator(seed).generate(asked);
        // The seed and the rest of the request stay the same, so any difference between the two
        // boards comes from the settling moves.
        asked.settleMoves = 3000;
        const std::optional<LevelGrid> settled = LevelGenerator(seed).generate(asked);
        ASSERT_TRUE(random && settled) << "seed " << seed;
        const LevelReport before = checkLevel(random->toText(), LevelMode::Trap, 10);
        const LevelReport after = checkLevel(settled->toText(), LevelMode::Trap, 10);
        // For a Trap level, passing the check also means that no fake is walled off from the path,
        // so settling cannot win by hiding fakes in corners.
        ASSERT_TRUE(after.ok) << after.problem << "\n" << settled->toText();
        EXPECT_EQ(after.solutions, 1) << settled->toText();
        EXPECT_EQ(after.blocked, 5);
        EXPECT_LE(after.difficulty.unsettledChoices, before.difficulty.unsettledChoices) << "seed " << seed;
        unsettledBefore += before.difficulty.unsettledChoices;
        settledAll += after.difficulty.unsettledChoices == 0 ? 1 : 0;
    }
    // If the random boards had no unsettled choices to begin with, the comparison in the loop
    // would hold without proving anything.
    EXPECT_GT(unsettledBefore, 0) << "the random boards should put unsettled choices to the player";
    EXPECT_GE(settledAll, 4);
}
