/*
 * Drives the drawn path through steps, undo, redo and restart, and checks the points, the redo
 * list and the revision after them. An undo moves the last point to the back of the redo list and
 * a redo takes it from there, so the two lists work as a pair of stacks. Calling begin comes
 * first, and calling it again serves as the reset.
 */
#include <gtest/gtest.h>

#include "rules/PathModel.h"

namespace {

using engine::Vec2;

const Vec2 kStart(0, 0), kA(1, 0), kB(2, 0), kC(2, 1);

TEST(PathModel, StepsGrowThePathAndANewStepForgetsWhatWasUndone) {
    PathModel path;
    path.begin(kStart);
    EXPECT_EQ(path.points(), std::vector<Vec2>{kStart});
    EXPECT_FALSE(path.canUndo());
    EXPECT_FALSE(path.canRedo());
    EXPECT_FALSE(path.canReset());

    path.extend(kA);
    path.extend(kB);
    EXPECT_EQ(path.head(), kB);
    EXPECT_EQ(path.undo(), kB);
    EXPECT_EQ(path.redoList(), std::vector<Vec2>{kB});
    EXPECT_TRUE(path.canRedo());
    // kC is not next to kA on the grid, yet it is accepted: extend appends the point it is given,
    // and here it also drops the undone kB.
    path.extend(kC);
    EXPECT_EQ(path.points(), (std::vector<Vec2>{kStart, kA, kC}));
    EXPECT_TRUE(path.redoList().empty());
}

TEST(PathModel, UndoneStepsComeBackLatestFirstAndTheStartIsNeverUndone) {
    PathModel path;
    path.begin(kStart);
    path.extend(kA);
    path.extend(kB);
    EXPECT_EQ(path.undo(), kB);
    EXPECT_EQ(path.undo(), kA);
    EXPECT_EQ(path.undo(), std::nullopt) << "only the start is left";
    EXPECT_EQ(path.points(), std::vector<Vec2>{kStart});
    EXPECT_EQ(path.redoList(), (std::vector<Vec2>{kB, kA})) << "the latest undo at the back";
    EXPECT_TRUE(path.canReset()) << "something to redo is something to reset";

    EXPECT_EQ(path.redo(), kA);
    EXPECT_EQ(path.redo(), kB);
    EXPECT_EQ(path.redo(), std::nullopt);
    EXPECT_EQ(path.points(), (std::vector<Vec2>{kStart, kA, kB}));
}

TEST(PathModel, ResetLeavesTheStartAloneWithNothingToRedo) {
    PathModel path;
    path.begin(kStart);
    path.extend(kA);
    path.extend(kB);
    path.undo();
    path.begin(kStart);
    EXPECT_EQ(path.points(), std::vector<Vec2>{kStart});
    EXPECT_TRUE(path.redoList().empty());
    EXPECT_FALSE(path.canReset());
}

TEST(PathModel, EveryChangeAndOnlyAChangeMovesTheRevision) {
    PathModel path;
    path.begin(kStart);
    auto revision = path.revision();
    // Compares with the revision seen last and then remembers the new one, so a call reports only
    // what happened since the call before.
    const auto changed = [&] {
        const bool moved = path.revision() != revision;
        revision = path.revision();
        return moved;
    };
    // Both calls find nothing to move, so the revision must stay as it was.
    path.undo();  // nothing to undo
    path.redo();  // nothing to redo
    EXPECT_FALSE(changed());
    path.extend(kA);
    EXPECT_TRUE(changed());
    path.undo();
    EXPECT_TRUE(changed());
    path.redo();
    EXPECT_TRUE(changed());
    path.begin(kStart);
    EXPECT_TRUE(changed());
}

}  // namespace
