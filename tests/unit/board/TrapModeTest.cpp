/*
 * Plays small boards in the trap variant and checks its rules for fake candies, the notice that
 * counts free neighbours, and losing and winning. A board is given as rows of numbers: the two 1
 * cells are the start and the finish, 0 is a real candy and 3 a fake one. A test opens a board,
 * draws on it with touches at tile positions, lets frames pass where needed, then reads state,
 * notice and sounds. The touches decide the path while the boy follows it later, so a loss can
 * come before he arrives.
 */
#include "BoardFixture.h"

#include "board/CellBlock.h"
#include "board/CellNormal.h"

namespace {

class TrapMode : public BoardFixture<GamingTrap> {
protected:
    // The label holds text, and text without a leading number parses as 0. The tests expect 1 or
    // 2, so a notice that was never filled in cannot pass.
    int notice() const { return engine::stringToInt(game->getNotiLabel()->getString()); }
};

// A fake candy right of the start, real ones below.
const std::vector<std::string> kBoard = {
    "1 3 0",
    "0 0 0",
    "0 0 1",
};

TEST_F(TrapMode, AFakeCandyIsBuiltLikeARealOneButIsNotCounted) {
    ASSERT_TRUE(open(kBoard));
    // Nine cells less the fake make 8: six real candies, the start and the finish. The candy list
    // does include the fake's picture, hence 6 + 1 = 7.
    EXPECT_EQ(game->getTileCount(), 8);
    EXPECT_EQ(game->getCandies().size(), 7u);
    // A fake is a normal cell with a flag set, not a block, so code that tells cells apart by type
    // alone does not notice it.
    for (Cell* cell : game->getCells()) EXPECT_EQ(dynamic_cast<CellBlock*>(cell), nullptr);
    auto* fake = dynamic_cast<CellNormal*>(cellAt(0, 1));
    auto* real = dynamic_cast<CellNormal*>(cellAt(1, 1));
    ASSERT_NE(fake, nullptr);
    ASSERT_NE(real, nullptr);
    EXPECT_TRUE(fake->getTrapped());
    EXPECT_FALSE(real->getTrapped());
    // Same kinds of pictures, same size, same layers for the tile and its candy.
    EXPECT_EQ(fake->getSpriteFrame()->getName().rfind("Normal", 0), 0u);
    EXPECT_EQ(candyAt(tile(0, 1))->getSpriteFrame()->getName().rfind("Candy", 0), 0u);
    EXPECT_EQ(fake->getBoundingBox().size.width, real->getBoundingBox().size.width);
    EXPECT_EQ(candyAt(tile(0, 1))->getBoundingBox().size.width, candyAt(tile(1, 1))->getBoundingBox().size.width);
    EXPECT_EQ(candyAt(tile(0, 1))->getLocalZOrder(), candyAt(tile(1, 1))->getLocalZOrder());
}

TEST_F(TrapMode, TheNoticeCountsRealCandiesAndTheFinishOffThePath) {
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> drawn;
        int free;
    } cases[] = {
        {"at the start: the fake on the right never counts", {{0, 0}}, 1},
        {"below the start: the start itself does not count", {{0, 0}, {1, 0}}, 2},
        {"in the middle: the fake above does not, the passed tile left does not", {{0, 0}, {1, 0}, {1, 1}}, 2},
        {"next to the finish: the candy above and the finish below", {{0, 0}, {1, 0}, {1, 1}, {1, 2}}, 2},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(open(kBoard));
        std::vector<engine::Vec2> points;
        for (auto [r, col] : c.drawn) points.push_back(tile(r, col));
        // A single point is just the start, which is already the current cell of a freshly opened
        // board, so no touch is needed.
        if (points.size() > 1) swipe(points);
        frame();
        EXPECT_EQ(notice(), c.free) << c.what;
        EXPECT_EQ(game->NumAvailablilityCell(game->getCurrentCell(), game->getCells()), c.free) << c.what;
        EXPECT_EQ(game->getPlayState(), GamingLayer::kPlaying) << c.what;
        director().reset();
    }
}

TEST_F(TrapMode, TheNoticeRidesUpAndRightOfTheBoy) {
    // The level is set up by hand here and no frame is run, so the notice can be seen before it
    // has been placed.
    writeLevel(kBoard, 0);
    game = GamingTrap::create();
    ASSERT_TRUE(game->MapInit(0));
    EXPECT_EQ(game->getNotiSprite()->getPosition(), engine::Vec2(0, 0)) << "placed in the first frame";
    EXPECT_NEAR(game->getNotiSprite()->getBoundingBox().size.width,
                game->getBoyHead()->getBoundingBox().size.width / 4, 1e-3);
    ASSERT_TRUE(open(kBoard));
    swipe(path({{0, 0}, {1, 0}}));
    seconds(0.3f);
    const engine::Vec2 boy = game->getBoyHead()->getPosition();
    const engine::Size badge = game->getNotiSprite()->getBoundingBox().size;
    // The offset grows with the badge, not with the head: a badge 20 wide sits 34 to the right of
    // the boy's position.
    EXPECT_NEAR(game->getNotiSprite()->getPositionX(), boy.x + 1.7f * badge.width, 1e-3);
    EXPECT_NEAR(game->getNotiSprite()->getPositionY(), boy.y + 1.7f * badge.height, 1e-3);
    EXPECT_EQ(game->getNotiLabel()->getPosition(), game->getNotiSprite()->getPosition());
    EXPECT_GT(game->getNotiSprite()->getLocalZOrder(), game->getBoyHead()->getLocalZOrder());
}

TEST_F(TrapMode, SteppingOnAFakeCandyLosesInTheNextFrameWhileTheBoyIsStillBehind) {
    // The finish lies below the fake at (0, 4), so the path has a way on and the fake alone causes
    // the loss, with one sound.
    ASSERT_TRUE(open({"1 0 0 0 3", "0 0 0 0 1"}));
    down(tile(0, 0));
    for (int c = 1; c <= 4; ++c) move(tile(0, c));
    EXPECT_EQ(game->getPlayState(), GamingLayer::kLost);
    EXPECT_NE(game->getBoyHead()->getPosition(), tile(0, 3)) << "the boy has not got far";
    EXPECT_EQ(sounds(), std::vector<std::string>{kLoseSound});
    seconds(0.5f);
    EXPECT_EQ(count(kLoseSound), 1) << "the rules stop with the loss";
}

TEST_F(TrapMode, DrawingIntoADeadEndLosesBeforeTheBoyGetsThere) {
    ASSERT_TRUE(open({"0 1 0 0", "3 3 0 1"}));
    tap(tile(0, 0));  // a corner: fakes below, the start on its right
    EXPECT_EQ(game->getPlayState(), GamingLayer::kLost);
    EXPECT_NE(game->getBoyHead()->getPosition(), tile(0, 0));
    EXPECT_EQ(sounds(), std::vector<std::string>{kLoseSound});
}

TEST_F(TrapMode, AFakeCandyInADeadEndPlaysTheLoseSoundForEachRule) {
    // The last tile (0, 2) is a fake, and its neighbours (0, 1) and (1, 2) are already on the
    // path. Both losing rules therefore hold at once.
    ASSERT_TRUE(open({"1 0 3", "0 0 0", "1 0 0"}));
    swipe(path({{0, 0}, {0, 1}, {1, 1}, {1, 2}, {0, 2}}));
    EXPECT_EQ(game->getPlayState(), GamingLayer::kLost);
    EXPECT_EQ(count(kLoseSound), 2);
}

TEST_F(TrapMode, WithTheHeadOnTheFinishThereIsNoDeadEnd) {
    ASSERT_TRUE(open({"1 0 3", "1 0 0"}));
    tap(tile(1, 0));  // straight to the girl, who has no free neighbour left
    frame();
    EXPECT_EQ(game->getPlayState(), GamingLayer::kPathComplete);
    EXPECT_EQ(notice(), 1) << "the candy right of the girl";
}

TEST_F(TrapMode, APathThatSkipsEveryFakeWinsWithTheRealTilesCounted) {
    ASSERT_TRUE(open({"1 0 0", "3 3 0", "1 0 0"}));
    // The path goes round the two fakes through all 9 - 2 = 7 counted tiles and ends on the
    // finish.
    swipe(path({{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}}));
    seconds(1);
    EXPECT_EQ(game->getPlayState(), GamingLayer::kWon);
    EXPECT_EQ(game->getTileCount(), 7);
    EXPECT_EQ(count(kLoseSound), 0);
}

}  // namespace
