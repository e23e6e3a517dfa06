/*
 * Follows play frame by frame: how fast the boy walks, when he eats a candy, how a level is won or
 * lost, and when the paying buttons are enabled. Input changes the path at once, but candies, wins
 * and dead ends are settled only after the boy has reached the tile. The tests therefore step a
 * known number of frames at 60 per second and then read the play state, the clock and the order of
 * the logged sounds.
 */
#include "ArcadeFixture.h"

namespace {

class PlayLoop : public ArcadeFixture {
protected:
    // Frames until the boy stands on p (at most a second).
    int framesUntilBoyAt(engine::Vec2 p) {
        // The position is compared before each frame, so a boy already on p gives 0. The result is
        // -1 if he is not seen there in 60 checks.
        for (int n = 0; n < 60; ++n) {
            if (game->getBoyHead()->getPosition() == p) return n;
            frame();
        }
        return -1;
    }
};

const std::string kCollected = "Audio/collected.wav";
const std::string kWin = "Audio/win.wav";
const std::string kLose = "Audio/lose.wav";

// Start, two candies, finish in a row.
const std::vector<std::string> kRow = {"1 0 0 1"};

TEST_F(PlayLoop, TheBoyWalksATileEveryTenthOfASecondAndEatsEachCandy) {
    ASSERT_TRUE(open(kRow));
    tap(tile(0, 1));  // the step happens in the first of the tap's two frames
    const int first = framesUntilBoyAt(tile(0, 1));
    // The tap's own two frames are part of the walk, so four more are left to count.
    EXPECT_EQ(first + 2, 6) << "one tile takes 0.1 s, six frames at 60 per second";
    EXPECT_FALSE(collected(tile(0, 1))) << "eaten once he stands still on it";
    frame();
    EXPECT_TRUE(collected(tile(0, 1)));
    EXPECT_EQ(count(kCollected), 1);
    EXPECT_EQ(game->getPlayState(), GamingArcade::kPlaying);
}

TEST_F(PlayLoop, APathThroughEveryTileWinsOnArrival) {
    ASSERT_TRUE(open(kRow));
    swipe(path({{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
    EXPECT_EQ(game->getPlayState(), GamingArcade::kPathComplete);
    // A result of -1 would mean he never arrived, and the checks below would make no sense.
    ASSERT_GE(framesUntilBoyAt(tile(0, 3)), 0);
    frame();
    EXPECT_EQ(game->getPlayState(), GamingArcade::kWon);
    // The finish has no candy, so two candy sounds come before the win.
    EXPECT_EQ(sounds(), (std::vector<std::string>{kCollected, kCollected, kWin}));
    // Three steps of 0.1 s from the first move of the swipe, plus the frames of the checks.
    const float elapsed = game->getElapsed();
    // That is 0.3 + 0.05 = 0.35 s, give or take two frames.
    EXPECT_NEAR(elapsed, 0.3f + 3 / 60.0f, 2 / 60.0f);
    EXPECT_EQ(game->Rating(), 3);

    frame();  // the heads give way to the captions on the finish tile
    EXPECT_EQ(game->getBoyHead()->getScaleX(), 0);
    EXPECT_EQ(game->getGirlHead()->getScaleX(), 0);
    for (const char* text : {"18+", "not for child"}) {
        ASSERT_NE(caption(text), nullptr) << text;
        EXPECT_EQ(caption(text)->getScaleX(), 1) << text;
        EXPECT_NE(caption(text)->getTextColor(), engine::Color::white()) << text << ": lost on the light floor";
    }
    // The board stops half a second after the win; play time stopped with it.
    int frames = 1;
    while (!game->isPaused() && frames < 120) frame(), ++frames;
    // Half a second is 30 frames; the count starts at 1 for the frame stepped before the caption
    // checks, which gives about 31.
    EXPECT_NEAR(frames, 31, 1);
    // Exact equality is meant: the clock must not have moved since the value was read right after
    // the win.
    EXPECT_EQ(game->getElapsed(), elapsed);
    EXPECT_EQ(count(kWin), 1);
}

TEST_F(PlayLoop, ArrivingWithCandiesLeftLoses) {
    // The candy at (1, 1) stays off the path, so the finish is reached too early.
    ASSERT_TRUE(open({"1 0 1", "3 0 3"}));
    swipe(path({{0, 0}, {0, 1}, {0, 2}}));
    seconds(0.5f);
    EXPECT_EQ(game->getPlayState(), GamingArcade::kLost);
    EXPECT_EQ(sounds(), (std::vector<std::string>{kCollected, kLose}));
}

TEST_F(PlayLoop, ADeadEndLosesOnceTheBoyGetsThere) {
    ASSERT_TRUE(open({"0 1 0 0", "3 3 3 1"}));
    tap(tile(0, 0));  // the corner: bricks below, the start on its right
    EXPECT_EQ(game->getPlayState(), GamingArcade::kPlaying) << "the boy is still on his way";
    seconds(0.2f);
    EXPECT_EQ(game->getPlayState(), GamingArcade::kLost);
    // The corner's candy is still eaten before the dead end counts as a loss.
    EXPECT_EQ(sounds(), (std::vector<std::string>{kCollected, kLose}));
}

TEST_F(PlayLoop, TheBackKeyLosesTheLevel) {
    ASSERT_TRUE(open(kRow));
    pressBack();
    EXPECT_EQ(game->getPlayState(), GamingArcade::kLost);
    EXPECT_EQ(sounds(), std::vector<std::string>{kLose});
    // Longer than the half second between the end of play and the board stopping.
    seconds(0.6f);
    EXPECT_TRUE(game->isPaused());
}

TEST_F(PlayLoop, TheBackKeyRightAfterAWinTurnsItIntoALoss) {
    ASSERT_TRUE(open(kRow));
    swipe(path({{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
    // The walk takes 18 frames from the first move, so he has arrived, but the board has not yet
    // stopped and still takes the key.
    seconds(0.4f);
    ASSERT_EQ(game->getPlayState(), GamingArcade::kWon);
    pressBack();
    EXPECT_EQ(game->getPlayState(), GamingArcade::kLost);
    EXPECT_EQ(count(kLose), 1);
}

TEST_F(PlayLoop, WithNoStarsThePayingButtonsLookDisabled) {
    ASSERT_TRUE(open(kRow));
    // With a step on the path, undo and reset have something to act on, so only the lack of stars
    // can disable them.
    swipe(path({{0, 0}, {0, 1}}));
    frame();
    for (ButtonX* b : {game->getUndoButton(), game->getRedoButton(), game->getResetButton()})
        EXPECT_TRUE(b->isDisable());
    EXPECT_FALSE(game->getMenuButton()->isDisable());
}

TEST_F(PlayLoop, PayingButtonsAreEnabledOnlyWhenTheirCommandCanAct) {
    // One undo is paid below and leaves two stars, so each later state depends on the path and the
    // redo list, not on the balance.
    setStars(3, 0);
    ASSERT_TRUE(open(kRow));
    EXPECT_TRUE(game->getUndoButton()->isDisable()) << "only the start is on the path";
    EXPECT_TRUE(game->getResetButton()->isDisable());
    EXPECT_TRUE(game->getRedoButton()->isDisable());
    tap(tile(0, 1));
    EXPECT_FALSE(game->getUndoButton()->isDisable());
    EXPECT_FALSE(game->getResetButton()->isDisable());
    EXPECT_TRUE(game->getRedoButton()->isDisable());
    tap(game->getUndoButton()->getPosition());
    // Gives the buttons a frame to take up the shortened path and the filled redo list.
    frame();
    EXPECT_TRUE(game->getUndoButton()->isDisable());
    EXPECT_FALSE(game->getRedoButton()->isDisable());
    EXPECT_FALSE(game->getResetButton()->isDisable()) << "something to reset: the redo list";
}

}  // namespace
