/*
 * Checks the mode played against a clock: how much time a level grants, how the clock is shown,
 * what stops it, and how the play time is rated. The time is set when the map is built, at 0.4 s a
 * tile, and then falls with the frames, so the expected values depend on how many frames a test
 * has run.
 */
#include "BoardFixture.h"

namespace {

using TimeMode = BoardFixture<GamingTime>;

TEST_F(TimeMode, EveryCandyTheStartAndTheFinishGiveFourTenthsOfASecond) {
    const struct {
        const char* what;
        std::vector<std::string> rows;
        int tiles;
    } cases[] = {
        {"two candies", {"1 0 0 1"}, 4},
        {"only the start and the finish", {"1 1"}, 2},
        {"bricks add nothing", {"1 3 3", "3 3 1"}, 2},
        {"nor does a place without a tile", {"1 5 0 1"}, 3},
        {"a board of twelve candies", {"1 0 0 0 0", "0 0 0 0 0", "0 0 0 3 1"}, 14},
    };
    // The board is built but no frame runs, so the full time is still there: 15 places with one
    // brick make 14 tiles and 5.6 s.
    for (const auto& c : cases) {
        writeLevel(c.rows, 1);
        game = GamingTime::create();
        ASSERT_TRUE(game->MapInit(1)) << c.what;
        EXPECT_NEAR(game->getTimeLeft(), 0.4 * c.tiles, 1e-5) << c.what;
        EXPECT_EQ(game->getTileCount(), c.tiles) << c.what;
        EXPECT_EQ(game->getTimeLabel()->getString(), "") << c.what << ": empty until the first frame";
    }
}

TEST_F(TimeMode, TheClockOnTheTopBarCountsDownWhileThePlayerDraws) {
    ASSERT_TRUE(open({"1 0 0 0 0 0 0 0 0 1"}));  // 4 s
    const engine::Node* top = game->getChildByName("ttop");
    engine::Label* clock = game->getTimeLabel();
    EXPECT_NEAR(clock->getPositionX(), top->getPositionX() + top->getBoundingBox().size.width / 3, 1e-3);
    EXPECT_EQ(clock->getPositionY(), top->getPositionY());
    EXPECT_EQ(clock->getLocalZOrder(), 5);
    // One frame has already passed, leaving about 3.98 s, so the label does not simply cut off the
    // fraction.
    EXPECT_EQ(clock->getString(), "4");
    seconds(1);
    EXPECT_EQ(clock->getString(), "3");
    // 61 frames: one from opening the level and 60 from the second just played.
    EXPECT_NEAR(game->getTimeLeft(), 4 - 61 / 60.0f, 1e-4);
}

TEST_F(TimeMode, RunningOutOfTimeLosesOnceAndStopsTheClock) {
    // The reset button costs a star, so there must be some to spend.
    setStars(5, 0);
    ASSERT_TRUE(open({"1 0 0 1"}));  // 1.6 s
    tap(tile(0, 1));
    press(game->getResetButton());  // a reset gives no time back
    seconds(1.6f);
    EXPECT_EQ(game->getPlayState(), GamingLayer::kLost);
    EXPECT_EQ(game->getTimeLabel()->getString(), "0");
    EXPECT_EQ(count(kLoseSound), 1);
    const float left = game->getTimeLeft();
    // The last frame may take the time below zero, while the label still reads 0.
    EXPECT_LE(left, 0);
    seconds(0.2f);
    EXPECT_EQ(game->getTimeLeft(), left) << "the clock stands still once the level is over";
    EXPECT_EQ(count(kLoseSound), 1);
}

TEST_F(TimeMode, PausingTheLayerStopsTheClock) {
    ASSERT_TRUE(open({"1 0 0 1"}));
    seconds(0.5f);
    const float left = game->getTimeLeft();
    game->pause();
    // Longer than the 1.1 s or so that are left, so a clock that kept running would also lose the
    // level.
    seconds(2);
    EXPECT_EQ(game->getTimeLeft(), left);
    EXPECT_EQ(game->getPlayState(), GamingLayer::kPlaying);
    game->resume();
    frame();
    EXPECT_LT(game->getTimeLeft(), left);
}

TEST_F(TimeMode, OnceThePathIsCompleteAPressNoLongerLightsAButtonButTheSoundStillToggles) {
    setStars(5, 0);
    Database::getInstance().setMusic(true);
    ASSERT_TRUE(open({"1 0 0 0 0 0 0 0 0 1", "0 0 0 0 0 0 0 0 0 0"}));
    // Goes round by the lower row and leaves the candies between start and finish untaken. The boy
    // needs a while to walk eleven steps, so the state is still kPathComplete during the presses
    // below.
    swipe(path({{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}, {0, 9}}));
    ASSERT_EQ(game->getPlayState(), GamingLayer::kPathComplete);
    // Press and release are separate so that the button can be looked at while the finger is down.
    down(game->getUndoButton()->getPosition());
    EXPECT_FALSE(game->getUndoButton()->isTouching());
    up(game->getUndoButton()->getPosition());
    EXPECT_EQ(game->getPath().size(), 12u) << "no undo";
    EXPECT_EQ(count(kPressedSound), 0);
    tap(game->getSoundButton()->getPosition());
    EXPECT_FALSE(Database::getInstance().getMusic());
}

TEST_F(TimeMode, RatesThePlayTimeAgainstTheStricterLimits) {
    ASSERT_TRUE(open({"1 0 0 1"}));
    swipe(path({{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
    // Gives the boy time to walk his three steps; the level is won only after that.
    seconds(0.5f);
    ASSERT_EQ(game->getPlayState(), GamingLayer::kWon);
    // Four tiles: three stars up to one second, two up to 4/3 s.
    EXPECT_LE(game->getElapsed(), 1.0f);
    EXPECT_EQ(game->Rating(), 3);
    EXPECT_GT(game->getTimeLeft(), 0);
}

}  // namespace
