#include "BoardFixture.h"

namespace {

// The path is drawn the same way in every mode.
template <typename Layer>
class PathInput : public BoardFixture<Layer> {};
TYPED_TEST_SUITE(PathInput, AllModes, ModeName);


// Start top left, a brick below it, the finish bottom left.
const std::vector<std::string> kBoard = {
    "1 0 0 0 0",
    "3 0 0 0 0",
    "1 0 0 0 0",
};

TYPED_TEST(PathInput, ATapOnTheNeighbourExtendsThePathAndDimsItsCandy) {
    ASSERT_TRUE(this->open(kBoard));
    this->tap(this->tile(0, 1));
    EXPECT_EQ(this->game->getPath(), this->path({{0, 0}, {0, 1}}));
    EXPECT_TRUE(this->game->getRedoList().empty());
    EXPECT_EQ(this->game->getCurrentCell()->getPosition(), this->tile(0, 1));
    EXPECT_EQ(this->candyAt(this->tile(0, 1))->getOpacity(), 100);
    EXPECT_EQ(this->candyAt(this->tile(0, 2))->getOpacity(), 255);
    // Direction codes: the start leaves to the right, the new tile is entered from the left.
    EXPECT_EQ(this->game->getCells()[0]->getExitDirection(), board::kRight);
    EXPECT_EQ(this->game->getCells()[1]->getEntryDirection(), board::kLeft);
    EXPECT_TRUE(this->sounds().empty()) << "a step makes no sound of its own";
}

TYPED_TEST(PathInput, TouchesThatAreNoStepChangeNothing) {
    ASSERT_TRUE(this->open(kBoard));
    this->tap(this->tile(0, 1));
    const struct {
        const char* what;
        engine::Vec2 where;
    } cases[] = {
        {"the brick", this->tile(1, 0)},
        {"a passed tile", this->tile(0, 0)},
        {"the current tile", this->tile(0, 1)},
        {"a diagonal tile", this->tile(1, 2)},
        {"a tile two away", this->tile(0, 3)},
        {"outside the board", engine::Vec2(1200, 40)},
        {"the border between two tiles", engine::Vec2(this->tile(0, 1).x + this->layout.tileSide / 2, this->tile(0, 1).y)},
    };
    for (const auto& c : cases) {
        this->tap(c.where);
        EXPECT_EQ(this->game->getPath(), this->path({{0, 0}, {0, 1}})) << c.what;
        EXPECT_EQ(this->game->getPlayState(), GamingLayer::kPlaying) << c.what;
    }
}

TYPED_TEST(PathInput, ASwipeAddsEveryTileItCrossesInOrder) {
    ASSERT_TRUE(this->open(kBoard));
    this->swipe(this->path({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 4}}));
    EXPECT_EQ(this->game->getPath(), this->path({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 4}}));
    for (int c = 1; c < 5; ++c) EXPECT_EQ(this->candyAt(this->tile(0, c))->getOpacity(), 100);
}

TYPED_TEST(PathInput, AFastSwipeThatSkipsATileWaitsForTheFingerToComeBack) {
    ASSERT_TRUE(this->open(kBoard));
    this->down(this->tile(0, 1));
    this->move(this->tile(0, 3));  // tile (0, 2) was skipped: not next to the path's end
    EXPECT_EQ(this->game->getPath(), this->path({{0, 0}, {0, 1}}));
    this->move(this->tile(0, 2));
    this->move(this->tile(0, 3));
    this->up(this->tile(0, 3));
    EXPECT_EQ(this->game->getPath(), this->path({{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
}

TYPED_TEST(PathInput, EnteringTheFinishEarlyCompletesThePathAndLocksIt) {
    ASSERT_TRUE(this->open({"1 0 0", "0 3 0", "1 0 0"}));
    this->swipe(this->path({{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(this->game->getPlayState(), GamingLayer::kPathComplete);
    EXPECT_EQ(this->game->getCurrentCell()->getPosition(), this->tile(2, 0));
    // Nothing more joins the path.
    this->tap(this->tile(2, 1));
    EXPECT_EQ(this->game->getPath(), this->path({{0, 0}, {1, 0}, {2, 0}}));
}

TYPED_TEST(PathInput, ANewStepEmptiesTheRedoList) {
    this->setStars(5, 0);
    ASSERT_TRUE(this->open(kBoard));
    this->swipe(this->path({{0, 0}, {0, 1}, {0, 2}}));
    this->frame();  // the buttons see the star and the path
    this->tap(this->game->getUndoButton()->getPosition());
    ASSERT_EQ(this->game->getRedoList(), this->path({{0, 2}}));
    this->tap(this->tile(1, 1));
    EXPECT_TRUE(this->game->getRedoList().empty());
    EXPECT_EQ(this->game->getPath(), this->path({{0, 0}, {0, 1}, {1, 1}}));
}

TYPED_TEST(PathInput, FreeNeighboursCountCandiesAndTheFinishOnly) {
    ASSERT_TRUE(this->open({"0 3 0", "1 0 1", "3 0 0"}));
    Cell* start = this->game->getCells()[3];
    // Above: a candy; right: a candy; below: a brick.
    EXPECT_EQ(this->game->NumAvailablilityCell(start, this->game->getCells()), 2);
    this->tap(this->tile(1, 1));
    // From the middle: the finish on the right and the candy below; the brick above and the start do not count.
    EXPECT_EQ(this->game->NumAvailablilityCell(this->game->getCurrentCell(), this->game->getCells()), 2);
}

}  // namespace
