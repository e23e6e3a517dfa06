#include "ArcadeFixture.h"

namespace {

using PathInput = ArcadeFixture;

// Start top left, a brick below it, the finish bottom left.
const std::vector<std::string> kBoard = {
    "1 0 0 0 0",
    "3 0 0 0 0",
    "1 0 0 0 0",
};

TEST_F(PathInput, ATapOnTheNeighbourExtendsThePathAndDimsItsCandy) {
    ASSERT_TRUE(open(kBoard));
    tap(tile(0, 1));
    EXPECT_EQ(game->getPath(), path({{0, 0}, {0, 1}}));
    EXPECT_TRUE(game->getRedoList().empty());
    EXPECT_EQ(game->getCurrentCell()->getPosition(), tile(0, 1));
    EXPECT_EQ(candyAt(tile(0, 1))->getOpacity(), 100);
    EXPECT_EQ(candyAt(tile(0, 2))->getOpacity(), 255);
    // Direction codes: the start leaves to the right, the new tile is entered from the left.
    EXPECT_EQ(game->getCells()[0]->getExitDirection(), board::kRight);
    EXPECT_EQ(game->getCells()[1]->getEntryDirection(), board::kLeft);
    EXPECT_TRUE(sounds().empty()) << "a step makes no sound of its own";
}

TEST_F(PathInput, TouchesThatAreNoStepChangeNothing) {
    ASSERT_TRUE(open(kBoard));
    tap(tile(0, 1));
    const struct {
        const char* what;
        engine::Vec2 where;
    } cases[] = {
        {"the brick", tile(1, 0)},
        {"a passed tile", tile(0, 0)},
        {"the current tile", tile(0, 1)},
        {"a diagonal tile", tile(1, 2)},
        {"a tile two away", tile(0, 3)},
        {"outside the board", engine::Vec2(1200, 40)},
        {"the border between two tiles", engine::Vec2(tile(0, 1).x + layout.tileSide / 2, tile(0, 1).y)},
    };
    for (const auto& c : cases) {
        tap(c.where);
        EXPECT_EQ(game->getPath(), path({{0, 0}, {0, 1}})) << c.what;
        EXPECT_EQ(game->getPlayState(), GamingArcade::kPlaying) << c.what;
    }
}

TEST_F(PathInput, ASwipeAddsEveryTileItCrossesInOrder) {
    ASSERT_TRUE(open(kBoard));
    swipe(path({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 4}}));
    EXPECT_EQ(game->getPath(), path({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 4}}));
    for (int c = 1; c < 5; ++c) EXPECT_EQ(candyAt(tile(0, c))->getOpacity(), 100);
}

TEST_F(PathInput, AFastSwipeThatSkipsATileWaitsForTheFingerToComeBack) {
    ASSERT_TRUE(open(kBoard));
    down(tile(0, 1));
    move(tile(0, 3));  // tile (0, 2) was skipped: not next to the path's end
    EXPECT_EQ(game->getPath(), path({{0, 0}, {0, 1}}));
    move(tile(0, 2));
    move(tile(0, 3));
    up(tile(0, 3));
    EXPECT_EQ(game->getPath(), path({{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
}

TEST_F(PathInput, EnteringTheFinishEarlyCompletesThePathAndLocksIt) {
    ASSERT_TRUE(open({"1 0 0", "0 3 0", "1 0 0"}));
    swipe(path({{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(game->getPlayState(), GamingArcade::kPathComplete);
    EXPECT_EQ(game->getCurrentCell()->getPosition(), tile(2, 0));
    // Nothing more joins the path.
    tap(tile(2, 1));
    EXPECT_EQ(game->getPath(), path({{0, 0}, {1, 0}, {2, 0}}));
}

TEST_F(PathInput, ANewStepEmptiesTheRedoList) {
    setStars(5, 0);
    ASSERT_TRUE(open(kBoard));
    swipe(path({{0, 0}, {0, 1}, {0, 2}}));
    frame();  // the buttons see the star and the path
    tap(game->getUndoButton()->getPosition());
    ASSERT_EQ(game->getRedoList(), path({{0, 2}}));
    tap(tile(1, 1));
    EXPECT_TRUE(game->getRedoList().empty());
    EXPECT_EQ(game->getPath(), path({{0, 0}, {0, 1}, {1, 1}}));
}

TEST_F(PathInput, FreeNeighboursCountCandiesAndTheFinishOnly) {
    ASSERT_TRUE(open({"0 3 0", "1 0 1", "3 0 0"}));
    Cell* start = game->getCells()[3];
    // Above: a candy; right: a candy; below: a brick.
    EXPECT_EQ(game->NumAvailablilityCell(start, game->getCells()), 2);
    tap(tile(1, 1));
    // From the middle: the finish on the right and the candy below; the brick above and the start do not count.
    EXPECT_EQ(game->NumAvailablilityCell(game->getCurrentCell(), game->getCells()), 2);
}

}  // namespace
