/*
 * Checks what a level file becomes before play starts: the kinds and order of the cells, where the
 * tiles, heads, buttons and frame parts stand, and which files are refused. Except for the refused
 * levels, each test goes through the fixture's open, which writes the rows to a file, computes its
 * own layout, has MapInit build the board and steps one frame. The built nodes are then compared
 * with tile(row, col), the centre which that layout gives.
 */
#include "ArcadeFixture.h"

#include "board/CellBlock.h"
#include "board/CellFinish.h"
#include "board/CellNormal.h"
#include "board/CellReady.h"

namespace {

using BoardBuild = ArcadeFixture;

TEST_F(BoardBuild, BuildsOneTilePerEntryAndCountsCandiesStartAndFinish) {
    // 7 candies, two people, four bricks and three unknown codes.
    ASSERT_TRUE(open({"1 0 0 3", "0 3 0 3", "0 0 3 5", "1 5 0 5"}));
    // Bricks are not counted here: 7 candies, the start and the finish make 9.
    EXPECT_EQ(game->getTileCount(), 9);
    // Bricks do get a cell, so 9 + 4 = 13 of the 16 entries are stored.
    EXPECT_EQ(game->getCells().size(), 13u) << "unknown codes leave holes";
    EXPECT_EQ(game->getCandies().size(), 7u);

    // Cells are stored row by row and an unknown code takes no slot, so an index is not always row
    // * columns + column. Row 2 ends in a 5, which puts the finish at row 3, column 0 on index 11
    // instead of 12, and the candy two columns further on index 12.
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
    EXPECT_EQ(game->getPlayState(), GamingArcade::kPlaying);
    // The captions wait, invisible, on the finish tile.
    for (const char* text : {"18+", "not for child"}) {
        ASSERT_NE(caption(text), nullptr) << text;
        EXPECT_EQ(caption(text)->getScaleX(), 0) << text;
        EXPECT_NEAR(caption(text)->getPositionX(), tile(3, 0).x, 1e-3) << text;
    }
}

TEST_F(BoardBuild, TilesFillTheirSquaresRowZeroOnTop) {
    ASSERT_TRUE(open({"1 0 0 0 0", "0 0 0 0 0", "0 0 0 0 0", "0 0 0 0 0", "0 0 0 0 1"}));
    const float side = 720.0f / 7;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            // This index holds only because the level has no unknown codes to shift the cells.
            const Cell* cell = game->getCells()[std::size_t(r * 5 + c)];
            EXPECT_EQ(cell->getPosition(), tile(r, c));
            EXPECT_NEAR(cell->getBoundingBox().size.width, side, 1e-3);
            EXPECT_NEAR(cell->getBoundingBox().size.height, side, 1e-3);
        }
    // The board is centred on x = 640: with a side of about 102.86 its left edge lies at about
    // 382.86.
    EXPECT_NEAR(tile(0, 0).x - side / 2, 640 - 2.5f * side, 1e-2);
    // The y axis points up, so the top row has the larger y.
    EXPECT_GT(tile(0, 0).y, tile(4, 0).y);
    // Each candy sits on its tile at nine tenths of the side.
    for (engine::Sprite* candy : game->getCandies())
        EXPECT_NEAR(candy->getBoundingBox().size.width, side * 0.9f, 1e-3);
}

TEST_F(BoardBuild, ButtonColumnAndSoundToggle) {
    ASSERT_TRUE(open({"1 0 0 0 0", "0 0 0 0 0", "0 0 0 0 0", "0 0 0 0 0", "0 0 0 0 1"}));
    // From top to bottom, the buttons sit in the middle of five equal bands of the 720 high view:
    // 720 / 5 = 144 apart, the lowest at 144 / 2 = 72.
    const struct {
        ButtonX* button;
        float y;
    } column[] = {{game->getUndoButton(), 648},
                  {game->getResetButton(), 504},
                  {game->getRedoButton(), 360},
                  {game->getMenuButton(), 216},
                  {game->getPauseButton(), 72}};
    for (const auto& b : column) {
        ASSERT_NE(b.button, nullptr);
        EXPECT_FLOAT_EQ(b.button->getPositionX(), 60);
        EXPECT_NEAR(b.button->getPositionY(), b.y, 1e-3);
        EXPECT_NEAR(b.button->getBoundingBox().size.width, 96, 1e-3);
        EXPECT_NEAR(b.button->getBoundingBox().size.height, 96, 1e-3);
    }
    // The toggle is centred on the right end of the top bar, its look showing the music is on.
    const engine::Node* top = game->getChildByName("ttop");
    EXPECT_EQ(game->getChildByName("sound"), game->getSoundButton());
    EXPECT_NEAR(game->getSoundButton()->getPositionX(), 640 + 360, 1e-3);
    EXPECT_EQ(game->getSoundButton()->getPositionY(), top->getPositionY());
    EXPECT_FALSE(game->getSoundButton()->isTouching());
}

TEST_F(BoardBuild, TheFrameNamesItsParts) {
    ASSERT_TRUE(open({"1 0 1"}));
    for (const char* name : {"background", "trig", "tlef", "ttop", "tbot", "tie1", "tie2", "tie3", "tie4", "rop1",
                             "rop2", "meo", "tbas", "sound"})
        EXPECT_NE(game->getChildByName(name), nullptr) << name;
    // The inner edges of the side bars meet the outer tiles.
    const engine::Node* left = game->getChildByName("tlef");
    EXPECT_NEAR(left->getPositionX() + left->getBoundingBox().size.width / 2,
                tile(0, 0).x - layout.tileSide / 2, 1e-2);
}

// These cases call MapInit directly, because open reads rows[0] to compute the layout and an empty
// file has no rows.
TEST_F(BoardBuild, UnplayableLevelFilesBuildNothing) {
    // The first 1 in reading order is the start and the second the finish, so a level with a
    // single 1 lacks its finish.
    const struct {
        const char* what;
        std::vector<std::string> rows;
    } cases[] = {
        {"an empty file", {}},
        {"no finish", {"1 0 0", "0 0 0"}},
        {"no start at all", {"0 0 3"}},
    };
    for (const auto& c : cases) {
        // A new board for each case, so that nothing left from the previous one can affect the
        // empty checks.
        game = GamingArcade::create();
        writeLevel(c.rows, 4);
        EXPECT_FALSE(game->MapInit(4)) << c.what;
        EXPECT_TRUE(game->getCells().empty()) << c.what;
        EXPECT_EQ(game->getBoyHead(), nullptr) << c.what;
    }
    game = GamingArcade::create();
    EXPECT_FALSE(game->MapInit(99)) << "a missing file";
}

}  // namespace
