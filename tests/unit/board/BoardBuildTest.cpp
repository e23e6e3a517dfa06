/*
 * Checks, in all four modes, the board that a level file is built into and the play loop from the
 * first step to a win or a loss. Tests build a level through open, inject touches, step frames at
 * 60 per second and then read the layer's state. A touch call runs a frame by itself, so timed
 * checks also count the frames of a tap or swipe. The buttons' look is read after a frame has run,
 * so that it reflects the latest stars and path.
 */
#include "BoardFixture.h"
#include "engine/Particles.h"

namespace {

// The frame, the tiles and the buttons stand where they do in every mode.
template <typename Layer>
class BoardBuild : public BoardFixture<Layer> {};
TYPED_TEST_SUITE(BoardBuild, AllModes, ModeName);

TYPED_TEST(BoardBuild, TilesFillTheirSquaresRowZeroOnTop) {
    ASSERT_TRUE(this->open({"1 0 0 0 0", "0 0 0 0 0", "0 0 0 0 0", "0 0 0 0 0", "0 0 0 0 1"}));
    // Seven tiles would fill the view's height of 720, so a five by five board gets a side of
    // about 102.86.
    const float side = 720.0f / 7;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            // Cells are stored row by row: with five columns, row 2 column 3 is entry 2 * 5 + 3 =
            // 13.
            const Cell* cell = this->game->getCells()[std::size_t(r * 5 + c)];
            EXPECT_EQ(cell->getPosition(), this->tile(r, c));
            EXPECT_NEAR(cell->getBoundingBox().size.width, side, 1e-3);
            EXPECT_NEAR(cell->getBoundingBox().size.height, side, 1e-3);
        }
    // The board is centred on x = 640, so the outer edge of column 0 lies two and a half tiles to
    // the left, at about 382.9.
    EXPECT_NEAR(this->tile(0, 0).x - side / 2, 640 - 2.5f * side, 1e-2);
    EXPECT_GT(this->tile(0, 0).y, this->tile(4, 0).y);
    // Each candy sits on its tile at nine tenths of the side.
    for (engine::Sprite* candy : this->game->getCandies())
        EXPECT_NEAR(candy->getBoundingBox().size.width, side * 0.9f, 1e-3);
}

TYPED_TEST(BoardBuild, ButtonColumnAndSoundToggle) {
    ASSERT_TRUE(this->open({"1 0 0 0 0", "0 0 0 0 0", "0 0 0 0 0", "0 0 0 0 0", "0 0 0 0 1"}));
    // The centres are 120 apart and a button is 96 high, which leaves 24 between neighbours.
    const struct {
        ButtonX* button;
        float y;
    } column[] = {{this->game->getUndoButton(), 660},
                  {this->game->getResetButton(), 540},
                  {this->game->getRedoButton(), 420},
                  {this->game->getHintButton(), 300},
                  {this->game->getMenuButton(), 180},
                  {this->game->getPauseButton(), 60}};
    for (const auto& b : column) {
        ASSERT_NE(b.button, nullptr);
        EXPECT_FLOAT_EQ(b.button->getPositionX(), 60);
        EXPECT_NEAR(b.button->getPositionY(), b.y, 1e-3);
        EXPECT_NEAR(b.button->getBoundingBox().size.width, 96, 1e-3);
        EXPECT_NEAR(b.button->getBoundingBox().size.height, 96, 1e-3);
    }
    // The toggle is centred on the right end of the top bar, its look showing the music is on.
    const engine::Node* top = this->game->getChildByName("ttop");
    EXPECT_EQ(this->game->getChildByName("sound"), this->game->getSoundButton());
    EXPECT_NEAR(this->game->getSoundButton()->getPositionX(), 640 + 360, 1e-3);
    EXPECT_EQ(this->game->getSoundButton()->getPositionY(), top->getPositionY());
    EXPECT_FALSE(this->game->getSoundButton()->isTouching());
}

TYPED_TEST(BoardBuild, TheFrameNamesItsParts) {
    ASSERT_TRUE(this->open({"1 0 1"}));
    for (const char* name : {"background", "trig", "tlef", "ttop", "tbot", "tie1", "tie2", "tie3", "tie4", "rop1",
                             "rop2", "meo", "tbas", "sound"})
        EXPECT_NE(this->game->getChildByName(name), nullptr) << name;
    // The inner edges of the side bars meet the outer tiles.
    const engine::Node* left = this->game->getChildByName("tlef");
    // Positions are centres, so half the bar's width leads to its inner edge, and half a side
    // leads from the tile's centre to the same line.
    EXPECT_NEAR(left->getPositionX() + left->getBoundingBox().size.width / 2,
                this->tile(0, 0).x - this->layout.tileSide / 2, 1e-2);
}

TYPED_TEST(BoardBuild, UnplayableLevelFilesBuildNothing) {
    const struct {
        const char* what;
        std::vector<std::string> rows;
    } cases[] = {
        {"an empty file", {}},
        {"no finish", {"1 0 0", "0 0 0"}},
        {"no start at all", {"0 0 3"}},
    };
    // The level is written and built by hand because open reads rows[0], which the empty file does
    // not have. A new layer for each case keeps one build from affecting the next.
    for (const auto& c : cases) {
        this->game = TypeParam::create();
        this->writeLevel(c.rows, 4);
        EXPECT_FALSE(this->game->MapInit(4)) << c.what;
        EXPECT_TRUE(this->game->getCells().empty()) << c.what;
        EXPECT_EQ(this->game->getBoyHead(), nullptr) << c.what;
    }
    this->game = TypeParam::create();
    EXPECT_FALSE(this->game->MapInit(99)) << "a missing file";
}

// The walk, the back key and the enabling of the paying buttons.
template <typename Layer>
class PlayLoop : public BoardFixture<Layer> {
protected:
    // Frames until the boy stands on p (at most a second).
    int framesUntilBoyAt(engine::Vec2 p) {
        // The position is compared before a frame is stepped, so a boy who is already there gives
        // 0. The match is exact, so a step has to end precisely on the tile's centre. If he does
        // not arrive, the result is -1.
        for (int n = 0; n < 60; ++n) {
            if (this->game->getBoyHead()->getPosition() == p) return n;
            this->frame();
        }
        return -1;
    }
};
TYPED_TEST_SUITE(PlayLoop, AllModes, ModeName);

// Start, two candies, finish in a row.
const std::vector<std::string> kRow = {"1 0 0 1"};

TYPED_TEST(PlayLoop, TheBoyWalksATileEveryTenthOfASecondAndEatsEachCandy) {
    ASSERT_TRUE(this->open(kRow));
    this->tap(this->tile(0, 1));  // the step happens in the first of the tap's two frames
    const int first = this->framesUntilBoyAt(this->tile(0, 1));
    // The tap has already used two frames, so four more are expected: 4 + 2 = 6. A result of -1
    // would add up to 1 and fail here too.
    EXPECT_EQ(first + 2, 6) << "one tile takes 0.1 s, six frames at 60 per second";
    EXPECT_FALSE(this->collected(this->tile(0, 1))) << "eaten once he stands still on it";
    this->frame();
    EXPECT_TRUE(this->collected(this->tile(0, 1)));
    EXPECT_EQ(this->count(kCollectedSound), 1);
    EXPECT_EQ(this->game->getPlayState(), GamingLayer::kPlaying);
}

TYPED_TEST(PlayLoop, TheBackKeyLosesTheLevel) {
    ASSERT_TRUE(this->open(kRow));
    this->pressBack();
    EXPECT_EQ(this->game->getPlayState(), GamingLayer::kLost);
    EXPECT_EQ(this->sounds(), std::vector<std::string>{kLoseSound});
    this->seconds(0.6f);
    EXPECT_TRUE(this->game->isPaused());
}

TYPED_TEST(PlayLoop, NoCandyBurstHangsInTheAirOnceTheBoardStops) {
    ASSERT_TRUE(this->open({"1 0 1"}));
    // Counts the child particle systems, leaving out the one named "particle", which is not a
    // candy burst.
    const auto bursts = [this] {
        int n = 0;
        for (engine::Node* child : this->game->getChildren())
            n += dynamic_cast<engine::ParticleSystem*>(child) && child->getName() != "particle";
        return n;
    };
    this->swipe(this->path({{0, 0}, {0, 1}, {0, 2}}));
    // The swipe ran 4 frames and 0.15 s adds 9, enough for the six-frame step onto the candy and
    // the frame that eats it, while the burst is still a child of the layer.
    this->seconds(0.15f);
    ASSERT_EQ(bursts(), 1) << "the candy went up in pieces";
    while (!this->game->isPaused()) this->frame();
    EXPECT_EQ(this->game->getPlayState(), GamingLayer::kWon);
    EXPECT_EQ(bursts(), 0) << "frozen under the result overlay";
}

TYPED_TEST(PlayLoop, WithNoStarsThePayingButtonsLookDisabled) {
    ASSERT_TRUE(this->open(kRow));
    // With a second tile on the path Undo and Reset have something to act on, so it is the lack of
    // stars that holds them back.
    this->swipe(this->path({{0, 0}, {0, 1}}));
    this->frame();
    const struct {
        ButtonX* button;
        const char* look;
    } paying[] = {{this->game->getUndoButton(), "Undo_Disabled.png"},
                  {this->game->getRedoButton(), "Redo_Disabled.png"},
                  {this->game->getResetButton(), "Reset_Disabled.png"}};
    for (const auto& p : paying) {
        EXPECT_TRUE(p.button->isDisable());
        EXPECT_EQ(p.button->getSpriteFrame()->getName(), p.look) << "greyed, not just pressed in";
    }
    EXPECT_FALSE(this->game->getMenuButton()->isDisable());
    EXPECT_EQ(this->game->getMenuButton()->getSpriteFrame()->getName(), "Menu_Normal.png");
    // A star to pay: the buttons that can act come back in their own colours.
    this->setStars(1, 0);
    this->frame();
    EXPECT_EQ(this->game->getUndoButton()->getSpriteFrame()->getName(), "Undo_Normal.png");
    // A star is not enough for Redo: nothing has been undone, so its list is empty.
    EXPECT_EQ(this->game->getRedoButton()->getSpriteFrame()->getName(), "Redo_Disabled.png");
}

TYPED_TEST(PlayLoop, PayingButtonsAreEnabledOnlyWhenTheirCommandCanAct) {
    this->setStars(3, 0);
    ASSERT_TRUE(this->open(kRow));
    EXPECT_TRUE(this->game->getUndoButton()->isDisable()) << "only the start is on the path";
    EXPECT_TRUE(this->game->getResetButton()->isDisable());
    EXPECT_TRUE(this->game->getRedoButton()->isDisable());
    this->tap(this->tile(0, 1));
    EXPECT_FALSE(this->game->getUndoButton()->isDisable());
    EXPECT_FALSE(this->game->getResetButton()->isDisable());
    EXPECT_TRUE(this->game->getRedoButton()->isDisable());
    // Undoing the single step leaves just the start on the path and puts one tile on the redo
    // list, which swaps the states of Undo and Redo.
    this->tap(this->game->getUndoButton()->getPosition());
    this->frame();
    EXPECT_TRUE(this->game->getUndoButton()->isDisable());
    EXPECT_FALSE(this->game->getRedoButton()->isDisable());
    EXPECT_FALSE(this->game->getResetButton()->isDisable()) << "something to reset: the redo list";
}

}  // namespace
