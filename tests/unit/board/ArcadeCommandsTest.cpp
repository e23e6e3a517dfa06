/*
 * Exercises undo, redo and reset, first as direct calls on the board and then through the buttons
 * that charge stars for them, and ends with the sound toggle. A swipe adds one tile per frame
 * while the boy needs six frames for each, so the path runs ahead of him and many tests act while
 * he is still walking. Undone tiles move from the path to the redo list, and the boy then has to
 * follow the changed path. How many frames pass between steps therefore matters in several tests.
 */
#include "ArcadeFixture.h"

namespace {

// Gives each test ten real stars, enough for the paying buttons to react; tests about the balance
// set their own.
class PathCommands : public ArcadeFixture {
protected:
    void SetUp() override {
        // The base goes first: it loads the database and sets both balances to zero, which would
        // wipe out the ten stars.
        ArcadeFixture::SetUp();
        setStars(10, 0);
    }
    // Takes two frames, one for the touch down and one for the release.
    void press(ButtonX* button) { tap(button->getPosition()); }
    std::string starText() const { return game->getStarLabel()->getString(); }
};

const std::string kPressed = "Audio/button_pressed.wav";
const std::string kReleased = "Audio/button_release.wav";

// A row of six: start, four candies, finish.
const std::vector<std::string> kRow = {"1 0 0 0 0 1"};

TEST_F(PathCommands, UndoWhileTheBoyIsBehindStopsHimAtTheNewEnd) {
    ASSERT_TRUE(open(kRow));
    swipe(path({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}));
    // The boy has walked about a tile; take the last two steps back.
    game->Undo();
    game->Undo();
    EXPECT_EQ(game->getPath(), path({{0, 0}, {0, 1}, {0, 2}}));
    // The redo list keeps the order of undoing, so (0, 3), the tile next to the path's new end, is
    // at the back.
    EXPECT_EQ(game->getRedoList(), path({{0, 4}, {0, 3}}));
    EXPECT_EQ(game->getCurrentCell()->getPosition(), tile(0, 2));
    // The new end leads nowhere, so the exit it had towards (0, 3) must be cleared.
    EXPECT_EQ(game->getCurrentCell()->getExitDirection(), board::kNoDirection);
    EXPECT_FALSE(game->getCells()[3]->getPassed());
    EXPECT_EQ(candyAt(tile(0, 3))->getOpacity(), 255);
    seconds(1);
    EXPECT_EQ(game->getBoyHead()->getPosition(), tile(0, 2));
    EXPECT_FALSE(collected(tile(0, 3)));
    // One sound each for (0, 1) and (0, 2); the undone candies were never reached.
    EXPECT_EQ(count("Audio/collected.wav"), 2);
}

TEST_F(PathCommands, UndoingAnEatenCandyBringsItBackAndTheBoyWalksBack) {
    ASSERT_TRUE(open(kRow));
    swipe(path({{0, 0}, {0, 1}, {0, 2}}));
    // Two tiles take 0.2 s, so he has arrived and eaten by now.
    seconds(0.5f);
    ASSERT_TRUE(collected(tile(0, 2)));
    game->Undo();
    // The candy is back on the board at once, before any frame is stepped.
    EXPECT_FALSE(collected(tile(0, 2)));
    EXPECT_EQ(candyAt(tile(0, 2))->getOpacity(), 255);
    frame();
    EXPECT_FALSE(collected(tile(0, 2))) << "not eaten again while he still stands on it";
    seconds(0.5f);
    EXPECT_EQ(game->getBoyHead()->getPosition(), tile(0, 1));
    EXPECT_FALSE(collected(tile(0, 2)));

    // Redo puts the step back as it was, and the boy eats the candy again.
    game->Redo();
    EXPECT_EQ(game->getPath(), path({{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_TRUE(game->getRedoList().empty());
    EXPECT_EQ(game->getCurrentCell()->getPosition(), tile(0, 2));
    EXPECT_EQ(game->getCells()[1]->getExitDirection(), board::kRight);
    EXPECT_EQ(candyAt(tile(0, 2))->getOpacity(), 100);
    seconds(0.5f);
    EXPECT_TRUE(collected(tile(0, 2)));
    // (0, 1) was eaten once and (0, 2) twice.
    EXPECT_EQ(count("Audio/collected.wav"), 3);
}

TEST_F(PathCommands, ResetHalfwayPutsEverythingBackButTheClock) {
    ASSERT_TRUE(open(kRow));
    swipe(path({{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
    seconds(0.5f);
    const float before = game->getElapsed();
    game->Reset();
    EXPECT_EQ(game->getPath(), path({{0, 0}}));
    EXPECT_TRUE(game->getRedoList().empty());
    // Checked without stepping a frame: reset puts the boy on the start directly, where undo lets
    // him walk back.
    EXPECT_EQ(game->getBoyHead()->getPosition(), tile(0, 0));
    EXPECT_EQ(game->getBoyHead()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(game->getCurrentCell(), game->getCells()[0]);
    EXPECT_TRUE(game->getCells()[0]->getPassed());
    // Column 4 was never on the path; it is checked along with the three that were.
    for (int c = 1; c <= 4; ++c) {
        EXPECT_FALSE(collected(tile(0, c)));
        EXPECT_EQ(candyAt(tile(0, c))->getOpacity(), 255);
        EXPECT_FALSE(game->getCells()[std::size_t(c)]->getPassed());
    }
    frame();
    EXPECT_GT(game->getElapsed(), before);
    // The board plays on from the start.
    tap(tile(0, 1));
    EXPECT_EQ(game->getPath(), path({{0, 0}, {0, 1}}));
}

TEST_F(PathCommands, CommandsOnACompletePathLetThePlayerDrawAgain) {
    ASSERT_TRUE(open({"1 0 0", "0 0 0", "1 0 0"}));
    swipe(path({{0, 0}, {1, 0}, {2, 0}}));  // the girl, with candies left
    // Only three frames have passed since the first step and the walk takes twelve, so the early
    // finish has not been judged yet.
    ASSERT_EQ(game->getPlayState(), GamingArcade::kPathComplete);
    game->Undo();
    EXPECT_EQ(game->getPlayState(), GamingArcade::kPlaying);
    game->Redo();
    EXPECT_EQ(game->getPlayState(), GamingArcade::kPathComplete) << "the finish is entered again";
    game->Reset();
    EXPECT_EQ(game->getPlayState(), GamingArcade::kPlaying);
    // Now the whole board can be drawn and won.
    swipe(path({{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 0}, {2, 0}}));
    // Eight steps take 0.8 s, which leaves time for the arrival to be judged.
    seconds(1.5f);
    EXPECT_EQ(game->getPlayState(), GamingArcade::kWon);
}

TEST_F(PathCommands, ANewStepRightAfterUndosStillBringsTheBoyToTheEnd) {
    ASSERT_TRUE(open({"1 0 0 0", "0 0 0 1"}));
    swipe(path({{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
    seconds(0.5f);
    ASSERT_EQ(game->getBoyHead()->getPosition(), tile(0, 3));
    // Two undos and at once a new step down: the tiles he stands on and must
    // cross back leave both the path and the emptied redo list.
    game->Undo();
    game->Undo();
    tap(tile(1, 1));
    ASSERT_EQ(game->getPath(), path({{0, 0}, {0, 1}, {1, 1}}));
    // He has three tiles to walk, back over (0, 2) to (0, 1) and then down, which takes 0.3 s.
    seconds(0.6f);
    EXPECT_EQ(game->getBoyHead()->getPosition(), tile(1, 1));
    EXPECT_EQ(game->getBoyHead()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(game->getPlayState(), GamingArcade::kPlaying);
    // He crossed the undone candy tile on his way back without eating its candy.
    EXPECT_FALSE(collected(tile(0, 2)));
    EXPECT_EQ(candyAt(tile(0, 2))->getOpacity(), 255);
}

TEST_F(PathCommands, UndoingTheStepOntoTheGirlWhileTheBoyTakesItLetsPlayGoOn) {
    ASSERT_TRUE(open({"1 0 0", "1 0 0"}));
    tap(tile(1, 0));  // the girl, straight away, by mistake
    ASSERT_EQ(game->getPlayState(), GamingArcade::kPathComplete);
    ASSERT_EQ(game->getBoyHead()->getNumberOfRunningActions(), 1u) << "he is on his way to her";
    // The tap and this press take four frames together and a tile takes six, so the undo comes
    // before he reaches her.
    press(game->getUndoButton());
    seconds(0.5f);
    EXPECT_EQ(game->getPlayState(), GamingArcade::kPlaying);
    EXPECT_EQ(count("Audio/lose.wav"), 0);
    EXPECT_EQ(game->getBoyHead()->getPosition(), tile(0, 0)) << "he walked back to the end of the path";
    swipe(path({{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}, {1, 0}}));
    seconds(1);
    EXPECT_EQ(game->getPlayState(), GamingArcade::kWon);
}

// On a fresh board the path holds just the start, which undo must not remove, and there is nothing
// to redo.
TEST_F(PathCommands, CommandsThatCannotActDoNothing) {
    ASSERT_TRUE(open(kRow));
    game->Undo();
    game->Redo();
    EXPECT_EQ(game->getPath(), path({{0, 0}}));
    EXPECT_TRUE(game->getRedoList().empty());
}

TEST_F(PathCommands, TheUndoButtonPaysAStarTakingTheActiveBalanceFirst) {
    // The label shows the sum of both balances: 5 real and 2 active stars read 7, and one undo
    // takes an active star and leaves 5 + 1 = 6.
    const struct {
        int real, active;
        int realAfter, activeAfter;
        const char* label;
    } cases[] = {{5, 0, 4, 0, "4"}, {5, 2, 5, 1, "6"}};
    for (const auto& c : cases) {
        setStars(c.real, c.active);
        ASSERT_TRUE(open(kRow));
        EXPECT_EQ(starText(), std::to_string(c.real + c.active));
        // Undo needs a step to take back; with only the start on the path its button is disabled.
        tap(tile(0, 1));
        press(game->getUndoButton());
        EXPECT_EQ(game->getPath(), path({{0, 0}}));
        EXPECT_EQ(Database::getInstance().getMoneyReal(), c.realAfter);
        EXPECT_EQ(Database::getInstance().getMoneyActive(), c.activeAfter);
        EXPECT_EQ(starText(), c.label);
        director().reset();
    }
}

TEST_F(PathCommands, RedoAndResetButtonsPayToo) {
    ASSERT_TRUE(open(kRow));
    swipe(path({{0, 0}, {0, 1}, {0, 2}}));
    press(game->getUndoButton());
    press(game->getRedoButton());
    EXPECT_EQ(game->getPath(), path({{0, 0}, {0, 1}, {0, 2}}));
    press(game->getResetButton());
    EXPECT_EQ(game->getPath(), path({{0, 0}}));
    // Undo, redo and reset cost one star each: 10 - 3 = 7.
    EXPECT_EQ(Database::getInstance().getMoney(), 7);
    EXPECT_EQ(starText(), "7");
    EXPECT_EQ(count(kPressed), 3);
    EXPECT_EQ(count(kReleased), 3);
}

TEST_F(PathCommands, SlidingOffAButtonCancelsIt) {
    ASSERT_TRUE(open(kRow));
    tap(tile(0, 1));
    down(game->getUndoButton()->getPosition());
    EXPECT_TRUE(game->getUndoButton()->isTouching());
    // The button is centred at x = 60 and 96 wide, so it ends at x = 108 and this point is well
    // outside it.
    move(engine::Vec2(300, 650));
    EXPECT_FALSE(game->getUndoButton()->isTouching());
    up(engine::Vec2(300, 650));
    EXPECT_EQ(game->getPath(), path({{0, 0}, {0, 1}}));
    EXPECT_EQ(Database::getInstance().getMoney(), 10);
    // The release sound plays even though the command is cancelled. The list has no candy sound
    // because only five frames have run since the step began, too few for the boy to arrive; extra
    // frames here would add one.
    EXPECT_EQ(sounds(), (std::vector<std::string>{kPressed, kReleased}));
}

TEST_F(PathCommands, WithoutStarsTheButtonsDoNotReact) {
    // Replaces the ten stars from SetUp before the board is built.
    setStars(0, 0);
    ASSERT_TRUE(open(kRow));
    tap(tile(0, 1));
    press(game->getUndoButton());
    EXPECT_EQ(game->getPath(), path({{0, 0}, {0, 1}}));
    EXPECT_EQ(Database::getInstance().getMoney(), 0);
    // This also relies on the boy still walking: four frames have run, and eating the candy would
    // be logged too.
    EXPECT_TRUE(sounds().empty());
}

TEST_F(PathCommands, TheSoundToggleSwitchesTheMusic) {
    // Set before the board is built, since the toggle's first look follows the stored setting.
    Database::getInstance().setMusic(true);
    ASSERT_TRUE(open(kRow));
    ButtonX* sound = game->getSoundButton();
    EXPECT_FALSE(sound->isTouching());
    tap(sound->getPosition());
    EXPECT_FALSE(Database::getInstance().getMusic());
    EXPECT_TRUE(sound->isTouching()) << "the touched look shows the music is off";
    // A touch that began elsewhere and ends on the toggle still switches it.
    down(tile(0, 3));
    // Tile (0, 3) is not next to the start, so the touch down added no step to the path.
    up(sound->getPosition());
    EXPECT_TRUE(Database::getInstance().getMusic());
    EXPECT_FALSE(sound->isTouching());
    // Only the first touch, which began on the toggle, made the button sounds; the second switched
    // the music silently.
    EXPECT_EQ(count(kPressed), 1);
    EXPECT_EQ(count(kReleased), 1);
}

}  // namespace
