/*
 * Checks what Undo, Redo and Reset do to the path, the cells, the candies, the boy and the star
 * balance in all four modes. Tests either call the layer's commands directly or press the buttons,
 * which goes through touch input and pays a star. A path is drawn faster than the boy walks it, so
 * a command can catch him tiles behind its end, in the middle of a step or already standing on it.
 * Frames are then stepped until he settles, and candy opacity (255 normal, 100 on the path) and
 * the sound log show what happened.
 */
#include "BoardFixture.h"

namespace {

// Undo, Redo and Reset, the stars they cost and the buttons behind them work
// the same way in every mode.
template <typename Layer>
class PathCommands : public BoardFixture<Layer> {
protected:
    // The base SetUp sets the balance to zero, so the ten stars have to be given after it.
    void SetUp() override {
        BoardFixture<Layer>::SetUp();
        this->setStars(10, 0);
    }
    std::string starText() const { return this->game->getStarLabel()->getString(); }
};
TYPED_TEST_SUITE(PathCommands, AllModes, ModeName);


// A row of six: start, four candies, finish.
const std::vector<std::string> kRow = {"1 0 0 0 0 1"};

TYPED_TEST(PathCommands, UndoWhileTheBoyIsBehindStopsHimAtTheNewEnd) {
    ASSERT_TRUE(this->open(kRow));
    // Five points take six frames: one down, four moves and one up. The first step starts on the
    // second frame and needs six, so the boy is just short of (0, 1) when the undos come.
    this->swipe(this->path({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}));
    // The boy has walked about a tile; take the last two steps back.
    this->game->Undo();
    this->game->Undo();
    EXPECT_EQ(this->game->getPath(), this->path({{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(this->game->getRedoList(), this->path({{0, 4}, {0, 3}}));
    EXPECT_EQ(this->game->getCurrentCell()->getPosition(), this->tile(0, 2));
    EXPECT_EQ(this->game->getCurrentCell()->getExitDirection(), board::kNoDirection);
    EXPECT_FALSE(this->game->getCells()[3]->getPassed());
    EXPECT_EQ(this->candyAt(this->tile(0, 3))->getOpacity(), 255);
    this->seconds(1);
    EXPECT_EQ(this->game->getBoyHead()->getPosition(), this->tile(0, 2));
    EXPECT_FALSE(this->collected(this->tile(0, 3)));
    // He eats the candies on (0, 1) and (0, 2); the undone one on (0, 3) must not add a third
    // sound.
    EXPECT_EQ(this->count("Audio/collected.wav"), 2);
}

TYPED_TEST(PathCommands, UndoingAnEatenCandyBringsItBackAndTheBoyWalksBack) {
    ASSERT_TRUE(this->open(kRow));
    this->swipe(this->path({{0, 0}, {0, 1}, {0, 2}}));
    this->seconds(0.5f);
    ASSERT_TRUE(this->collected(this->tile(0, 2)));
    this->game->Undo();
    EXPECT_FALSE(this->collected(this->tile(0, 2)));
    EXPECT_EQ(this->candyAt(this->tile(0, 2))->getOpacity(), 255);
    // For this frame the boy is on a tile whose candy has just come back, so eating has to depend
    // on the path and not on his position alone.
    this->frame();
    EXPECT_FALSE(this->collected(this->tile(0, 2))) << "not eaten again while he still stands on it";
    this->seconds(0.5f);
    EXPECT_EQ(this->game->getBoyHead()->getPosition(), this->tile(0, 1));
    EXPECT_FALSE(this->collected(this->tile(0, 2)));

    // Redo puts the step back as it was, and the boy eats the candy again.
    this->game->Redo();
    EXPECT_EQ(this->game->getPath(), this->path({{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_TRUE(this->game->getRedoList().empty());
    EXPECT_EQ(this->game->getCurrentCell()->getPosition(), this->tile(0, 2));
    EXPECT_EQ(this->game->getCells()[1]->getExitDirection(), board::kRight);
    EXPECT_EQ(this->candyAt(this->tile(0, 2))->getOpacity(), 100);
    this->seconds(0.5f);
    EXPECT_TRUE(this->collected(this->tile(0, 2)));
    // One sound for (0, 1) and two for (0, 2), eaten before the undo and again after the redo.
    // Walking back onto (0, 1) adds none.
    EXPECT_EQ(this->count("Audio/collected.wav"), 3);
}

TYPED_TEST(PathCommands, ResetHalfwayPutsEverythingBackButTheClock) {
    ASSERT_TRUE(this->open(kRow));
    this->swipe(this->path({{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
    this->seconds(0.5f);
    const float before = this->game->getElapsed();
    this->game->Reset();
    EXPECT_EQ(this->game->getPath(), this->path({{0, 0}}));
    EXPECT_TRUE(this->game->getRedoList().empty());
    EXPECT_EQ(this->game->getBoyHead()->getPosition(), this->tile(0, 0));
    EXPECT_EQ(this->game->getBoyHead()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(this->game->getCurrentCell(), this->game->getCells()[0]);
    EXPECT_TRUE(this->game->getCells()[0]->getPassed());
    // Columns 1 to 3 were drawn and have to be restored; column 4 was not reached and must simply
    // be unchanged.
    for (int c = 1; c <= 4; ++c) {
        EXPECT_FALSE(this->collected(this->tile(0, c)));
        EXPECT_EQ(this->candyAt(this->tile(0, c))->getOpacity(), 255);
        EXPECT_FALSE(this->game->getCells()[std::size_t(c)]->getPassed());
    }
    this->frame();
    EXPECT_GT(this->game->getElapsed(), before);
    // The board plays on from the start.
    this->tap(this->tile(0, 1));
    EXPECT_EQ(this->game->getPath(), this->path({{0, 0}, {0, 1}}));
}

TYPED_TEST(PathCommands, ResetHalfwayThroughAStepStopsTheBoyOnTheStart) {
    ASSERT_TRUE(this->open(kRow));
    this->swipe(this->path({{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
    engine::Sprite* boy = this->game->getBoyHead();
    // The swipe took five frames and the first step began on the second, so four of its six frames
    // have run.
    ASSERT_NE(boy->getNumberOfRunningActions(), 0u) << "the boy is between two tiles";
    ASSERT_NE(boy->getPosition(), this->tile(0, 0));
    this->game->Reset();
    EXPECT_EQ(boy->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(boy->getPosition(), this->tile(0, 0));
    // The step he was taking does not carry him on: he stays on the start.
    this->seconds(0.5f);
    EXPECT_EQ(boy->getPosition(), this->tile(0, 0));
    // A candy is eaten once he stands on its tile, and the reset came before he reached (0, 1).
    EXPECT_EQ(this->count("Audio/collected.wav"), 0);
}

TYPED_TEST(PathCommands, CommandsOnACompletePathLetThePlayerDrawAgain) {
    ASSERT_TRUE(this->open({"1 0 0", "0 0 0", "1 0 0"}));
    this->swipe(this->path({{0, 0}, {1, 0}, {2, 0}}));  // the girl, with candies left
    ASSERT_EQ(this->game->getPlayState(), GamingLayer::kPathComplete);
    this->game->Undo();
    EXPECT_EQ(this->game->getPlayState(), GamingLayer::kPlaying);
    this->game->Redo();
    EXPECT_EQ(this->game->getPlayState(), GamingLayer::kPathComplete) << "the finish is entered again";
    this->game->Reset();
    EXPECT_EQ(this->game->getPlayState(), GamingLayer::kPlaying);
    // Now the whole board can be drawn and won.
    this->swipe(this->path({{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 0}, {2, 0}}));
    // The swipe enters the finish at (2, 0) last, because entering it locks the path. Its eight
    // steps need 48 frames of walking, and 1.5 s gives 90.
    this->seconds(1.5f);
    EXPECT_EQ(this->game->getPlayState(), GamingLayer::kWon);
}

TYPED_TEST(PathCommands, ANewStepRightAfterUndosStillBringsTheBoyToTheEnd) {
    ASSERT_TRUE(this->open({"1 0 0 0", "0 0 0 1"}));
    this->swipe(this->path({{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
    this->seconds(0.5f);
    ASSERT_EQ(this->game->getBoyHead()->getPosition(), this->tile(0, 3));
    // Two undos and at once a new step down: the tiles he stands on and must
    // cross back leave both the path and the emptied redo list.
    this->game->Undo();
    this->game->Undo();
    this->tap(this->tile(1, 1));
    ASSERT_EQ(this->game->getPath(), this->path({{0, 0}, {0, 1}, {1, 1}}));
    // From (0, 3) he goes back over (0, 2) and (0, 1) and then down to (1, 1): three tiles or 18
    // frames, well within the 36 stepped here.
    this->seconds(0.6f);
    EXPECT_EQ(this->game->getBoyHead()->getPosition(), this->tile(1, 1));
    EXPECT_EQ(this->game->getBoyHead()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(this->game->getPlayState(), GamingLayer::kPlaying);
    // He crossed the undone candy tile on his way back without eating its candy.
    EXPECT_FALSE(this->collected(this->tile(0, 2)));
    EXPECT_EQ(this->candyAt(this->tile(0, 2))->getOpacity(), 255);
}

TYPED_TEST(PathCommands, CommandsThatCannotActDoNothing) {
    ASSERT_TRUE(this->open(kRow));
    // The path holds just the start, which Undo must not take away, and nothing has been undone
    // that Redo could bring back.
    this->game->Undo();
    this->game->Redo();
    EXPECT_EQ(this->game->getPath(), this->path({{0, 0}}));
    EXPECT_TRUE(this->game->getRedoList().empty());
}

TYPED_TEST(PathCommands, TheUndoButtonPaysAStarTakingTheActiveBalanceFirst) {
    // With 5 real and 2 active stars the payment takes an active one, leaving 5 and 1, and the
    // label shows their sum, 6. Without active stars a real one goes, so 5 becomes 4.
    const struct {
        int real, active;
        int realAfter, activeAfter;
        const char* label;
    } cases[] = {{5, 0, 4, 0, "4"}, {5, 2, 5, 1, "6"}};
    for (const auto& c : cases) {
        this->setStars(c.real, c.active);
        ASSERT_TRUE(this->open(kRow));
        EXPECT_EQ(this->starText(), std::to_string(c.real + c.active));
        this->tap(this->tile(0, 1));
        this->press(this->game->getUndoButton());
        EXPECT_EQ(this->game->getPath(), this->path({{0, 0}}));
        EXPECT_EQ(Database::getInstance().getMoneyReal(), c.realAfter);
        EXPECT_EQ(Database::getInstance().getMoneyActive(), c.activeAfter);
        EXPECT_EQ(this->starText(), c.label);
        // The next case opens a scene of its own, so this one is ended first.
        this->director().reset();
    }
}

TYPED_TEST(PathCommands, RedoAndResetButtonsPayToo) {
    ASSERT_TRUE(this->open(kRow));
    this->swipe(this->path({{0, 0}, {0, 1}, {0, 2}}));
    this->press(this->game->getUndoButton());
    this->press(this->game->getRedoButton());
    EXPECT_EQ(this->game->getPath(), this->path({{0, 0}, {0, 1}, {0, 2}}));
    this->press(this->game->getResetButton());
    EXPECT_EQ(this->game->getPath(), this->path({{0, 0}}));
    // Ten stars less one for each of the three presses.
    EXPECT_EQ(Database::getInstance().getMoney(), 7);
    EXPECT_EQ(this->starText(), "7");
    EXPECT_EQ(this->count(kPressedSound), 3);
    EXPECT_EQ(this->count(kReleasedSound), 3);
}

TYPED_TEST(PathCommands, SlidingOffAButtonCancelsIt) {
    ASSERT_TRUE(this->open(kRow));
    this->tap(this->tile(0, 1));
    this->down(this->game->getUndoButton()->getPosition());
    EXPECT_TRUE(this->game->getUndoButton()->isTouching());
    // The button is centred at x = 60 and is 96 wide, so it ends at 108 and x = 300 is well off
    // it.
    this->move(engine::Vec2(300, 650));
    EXPECT_FALSE(this->game->getUndoButton()->isTouching());
    this->up(engine::Vec2(300, 650));
    EXPECT_EQ(this->game->getPath(), this->path({{0, 0}, {0, 1}}));
    EXPECT_EQ(Database::getInstance().getMoney(), 10);
    EXPECT_EQ(this->sounds(), (std::vector<std::string>{kPressedSound, kReleasedSound}));
}

TYPED_TEST(PathCommands, WithoutStarsTheButtonsDoNotReact) {
    this->setStars(0, 0);
    ASSERT_TRUE(this->open(kRow));
    this->tap(this->tile(0, 1));
    this->press(this->game->getUndoButton());
    EXPECT_EQ(this->game->getPath(), this->path({{0, 0}, {0, 1}}));
    EXPECT_EQ(Database::getInstance().getMoney(), 0);
    EXPECT_TRUE(this->sounds().empty());
}

TYPED_TEST(PathCommands, TheSoundToggleSwitchesTheMusic) {
    Database::getInstance().setMusic(true);
    ASSERT_TRUE(this->open(kRow));
    ButtonX* sound = this->game->getSoundButton();
    EXPECT_FALSE(sound->isTouching());
    this->tap(sound->getPosition());
    EXPECT_FALSE(Database::getInstance().getMusic());
    EXPECT_TRUE(sound->isTouching()) << "the touched look shows the music is off";
    // A touch that began elsewhere and ends on the toggle still switches it.
    this->down(this->tile(0, 3));
    // The touch went down on column 3, which is not next to the start, so it has drawn no step
    // before it ends here.
    this->up(sound->getPosition());
    EXPECT_TRUE(Database::getInstance().getMusic());
    EXPECT_FALSE(sound->isTouching());
    // Two switches but one pair of sounds: the touch that began on the board is silent on the
    // toggle.
    EXPECT_EQ(this->count(kPressedSound), 1);
    EXPECT_EQ(this->count(kReleasedSound), 1);
}

}  // namespace
