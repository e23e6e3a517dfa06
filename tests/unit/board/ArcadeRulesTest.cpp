#include "BoardFixture.h"

#include "board/CellBlock.h"
#include "board/CellFinish.h"
#include "board/CellNormal.h"
#include "board/CellReady.h"

namespace {

// What only Arcade's plain rules do: bricks, the win on arrival, a dead end
// noticed once the boy gets there, and a step onto the girl undone in time.
class ArcadeRules : public ArcadeFixture {
protected:
    // Frames until the boy stands on p (at most a second).
    int framesUntilBoyAt(engine::Vec2 p) {
        for (int n = 0; n < 60; ++n) {
            if (game->getBoyHead()->getPosition() == p) return n;
            frame();
        }
        return -1;
    }
};

// Start, two candies, finish in a row.
const std::vector<std::string> kRow = {"1 0 0 1"};

TEST_F(ArcadeRules, BuildsOneTilePerEntryAndCountsCandiesStartAndFinish) {
    // 7 candies, two people, four bricks and three unknown codes.
    ASSERT_TRUE(open({"1 0 0 3", "0 3 0 3", "0 0 3 5", "1 5 0 5"}));
    EXPECT_EQ(game->getTileCount(), 9);
    EXPECT_EQ(game->getCells().size(), 13u) << "unknown codes leave holes";
    EXPECT_EQ(game->getCandies().size(), 7u);

    EXPECT_NE(dynamic_cast<CellReady*>(game->getCells()[0]), nullptr);
    EXPECT_NE(dynamic_cast<CellBlock*>(game->getCells()[3]), nullptr);
    EXPECT_NE(dynamic_cast<CellFinish*>(game->getCells()[11]), nullptr);
    EXPECT_NE(dynamic_cast<CellNormal*>(game->getCells()[12]), nullptr) << "after the hole";

    // The path starts on the start tile, which is passed before any touch.
    EXPECT_EQ(game->getCurrentCell(), game->getCells()[0]);
    EXPECT_TRUE(game->getCells()[0]->getPassed());
    EXPECT_EQ(game->getPath(), std::vector<engine::Vec2>{tile(0, 0)});
    EXPECT_EQ(game->getBoyHead()->getPosition(), tile(0, 0));
    EXPECT_EQ(game->getGirlHead()->getPosition(), tile(3, 0));
    EXPECT_EQ(game->getPlayState(), GamingLayer::kPlaying);
    // The captions wait, invisible, on the finish tile.
    for (const char* text : {"18+", "not for child"}) {
        ASSERT_NE(caption(text), nullptr) << text;
        EXPECT_EQ(caption(text)->getScaleX(), 0) << text;
        EXPECT_NEAR(caption(text)->getPositionX(), tile(3, 0).x, 1e-3) << text;
    }
}

TEST_F(ArcadeRules, APathThroughEveryTileWinsOnArrival) {
    ASSERT_TRUE(open(kRow));
    swipe(path({{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
    EXPECT_EQ(game->getPlayState(), GamingLayer::kPathComplete);
    ASSERT_GE(framesUntilBoyAt(tile(0, 3)), 0);
    frame();
    EXPECT_EQ(game->getPlayState(), GamingLayer::kWon);
    EXPECT_EQ(sounds(), (std::vector<std::string>{kCollectedSound, kCollectedSound, kWinSound}));
    // Three steps of 0.1 s from the first move of the swipe, plus the frames of the checks.
    const float elapsed = game->getElapsed();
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
    EXPECT_NEAR(frames, 31, 1);
    EXPECT_EQ(game->getElapsed(), elapsed);
    EXPECT_EQ(count(kWinSound), 1);
}

TEST_F(ArcadeRules, TheDumpNamesEachPlayStateBesideItsNumber) {
    const auto dumped = [this] {
        engine::DumpWriter out;
        game->dumpFields(out);
        return out.str();
    };
    const auto shows = [&](int number, const std::string& name) {
        const std::string dump = dumped();
        return dump.find("\"playState\": " + std::to_string(number) + ",") != std::string::npos &&
               dump.find("\"playStateName\": \"" + name + "\"") != std::string::npos;
    };
    ASSERT_TRUE(open(kRow));
    EXPECT_TRUE(shows(0, "playing")) << dumped();
    swipe(path({{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
    EXPECT_TRUE(shows(3, "pathComplete")) << dumped();
    seconds(0.5f);
    EXPECT_TRUE(shows(1, "won")) << dumped();

    ASSERT_TRUE(open(kRow));
    pressBack();
    EXPECT_TRUE(shows(2, "lost")) << dumped();
}

TEST_F(ArcadeRules, ArrivingWithCandiesLeftLoses) {
    ASSERT_TRUE(open({"1 0 1", "3 0 3"}));
    swipe(path({{0, 0}, {0, 1}, {0, 2}}));
    seconds(0.5f);
    EXPECT_EQ(game->getPlayState(), GamingLayer::kLost);
    EXPECT_EQ(sounds(), (std::vector<std::string>{kCollectedSound, kLoseSound}));
}

TEST_F(ArcadeRules, ADeadEndLosesOnceTheBoyGetsThere) {
    ASSERT_TRUE(open({"0 1 0 0", "3 3 3 1"}));
    tap(tile(0, 0));  // the corner: bricks below, the start on its right
    EXPECT_EQ(game->getPlayState(), GamingLayer::kPlaying) << "the boy is still on his way";
    seconds(0.2f);
    EXPECT_EQ(game->getPlayState(), GamingLayer::kLost);
    EXPECT_EQ(sounds(), (std::vector<std::string>{kCollectedSound, kLoseSound}));
}

TEST_F(ArcadeRules, TheBackKeyRightAfterAWinKeepsTheWin) {
    ASSERT_TRUE(open(kRow));
    swipe(path({{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
    seconds(0.4f);
    ASSERT_EQ(game->getPlayState(), GamingLayer::kWon);
    pressBack();
    EXPECT_EQ(game->getPlayState(), GamingLayer::kWon);
    EXPECT_EQ(count(kLoseSound), 0);
}

TEST_F(ArcadeRules, UndoingTheStepOntoTheGirlWhileTheBoyTakesItLetsPlayGoOn) {
    setStars(10, 0);
    ASSERT_TRUE(open({"1 0 0", "1 0 0"}));
    tap(tile(1, 0));  // the girl, straight away, by mistake
    ASSERT_EQ(game->getPlayState(), GamingLayer::kPathComplete);
    ASSERT_EQ(game->getBoyHead()->getNumberOfRunningActions(), 1u) << "he is on his way to her";
    press(game->getUndoButton());
    seconds(0.5f);
    EXPECT_EQ(game->getPlayState(), GamingLayer::kPlaying);
    EXPECT_EQ(count("Audio/lose.wav"), 0);
    EXPECT_EQ(game->getBoyHead()->getPosition(), tile(0, 0)) << "he walked back to the end of the path";
    swipe(path({{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}, {1, 0}}));
    seconds(1);
    EXPECT_EQ(game->getPlayState(), GamingLayer::kWon);
}

}  // namespace
