/*
 * Checks which tiles Dark mode hides as the head of the path moves, what a cover looks like, and
 * that hidden tiles still count for winning and losing. The fixture turns the game's covered tile
 * indices into sorted (row, column) pairs, and the sight tests compare these with all places
 * outside the expected sight.
 */
#include "BoardFixture.h"

#include <algorithm>

#include "board/CellBlock.h"
#include "board/CellNormal.h"

namespace {

class DarkMode : public BoardFixture<GamingDark> {
protected:
    // The tiles covered now, by map place.
    std::vector<std::pair<int, int>> covered() const {
        std::vector<std::pair<int, int>> places;
        // coveredTiles() answers indices into getCells(), so a place is found by comparing the
        // cell's position with that of each tile in the layout.
        for (int k : game->coveredTiles())
            for (int r = 0; r < layout.rows; ++r)
                for (int c = 0; c < layout.cols; ++c)
                    if (game->getCells()[std::size_t(k)]->getPosition() == tile(r, c)) places.push_back({r, c});
        // allBut() lists its places row by row; sorting gives the same order, so the two vectors
        // can be compared directly.
        std::sort(places.begin(), places.end());
        return places;
    }
    // Every place of the 4 x 4 board but these.
    static std::vector<std::pair<int, int>> allBut(std::vector<std::pair<int, int>> visible) {
        // The size is fixed, so this fits kBoard only. Bricks are places too: with the head on (1,
        // 2), the brick at (2, 1) is expected to be covered.
        std::vector<std::pair<int, int>> places;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                if (std::find(visible.begin(), visible.end(), std::pair(r, c)) == visible.end()) places.push_back({r, c});
        return places;
    }
};

// The start in the second row, a brick below it, the finish in the far corner.
const std::vector<std::string> kBoard = {
    "0 0 0 0",
    "0 1 0 0",
    "0 3 0 0",
    "0 0 0 1",
};

TEST_F(DarkMode, OnlyTheHeadAndItsFourNeighboursAreInSightBesidesTheStartAndTheFinish) {
    writeLevel(kBoard, 0);
    // Built without a scene, so what is read below comes from MapInit() alone.
    game = GamingDark::create();
    ASSERT_TRUE(game->MapInit(0));
    EXPECT_EQ(game->getCovers().size(), game->getCells().size());
    // Covered as soon as it is built: the page turn that brings the level in
    // draws the board before its first frame runs.
    const std::vector<int> coveredWhenBuilt = game->coveredTiles();

    ASSERT_TRUE(open(kBoard));
    // The head is the start: its neighbours, the brick among them, are in sight; diagonals are not.
    EXPECT_EQ(covered(), allBut({{1, 1}, {0, 1}, {1, 0}, {1, 2}, {2, 1}, {3, 3}}));
    // The two boards are different objects, but the same rows give the same cell order, so plain
    // indices can be compared.
    EXPECT_EQ(coveredWhenBuilt, game->coveredTiles()) << "the same covers before the first frame";

    tap(tile(1, 2));
    EXPECT_EQ(covered(), allBut({{1, 2}, {0, 2}, {1, 1}, {1, 3}, {2, 2}, {3, 3}}))
        << "the start stays visible though it is no longer next to the head";
    tap(tile(2, 2));
    tap(tile(3, 2));
    // The head is on the bottom row and has only three neighbours. (1, 2) is on the path but no
    // longer next to the head, so it is hidden.
    EXPECT_EQ(covered(), allBut({{3, 2}, {2, 2}, {3, 1}, {3, 3}, {1, 1}}))
        << "the tile the boy still walks over is covered again";
}

TEST_F(DarkMode, TheCoversFollowTheHeadBackOnUndoRedoAndReset) {
    ASSERT_TRUE(open(kBoard));
    swipe(path({{1, 1}, {1, 2}, {1, 3}}));
    EXPECT_EQ(covered(), allBut({{1, 3}, {0, 3}, {1, 2}, {2, 3}, {1, 1}, {3, 3}}));
    // Called directly rather than through the button; a frame runs before the covers are read.
    game->Undo();
    frame();
    EXPECT_EQ(covered(), allBut({{1, 2}, {0, 2}, {1, 1}, {1, 3}, {2, 2}, {3, 3}}));
    game->Redo();
    frame();
    EXPECT_EQ(covered(), allBut({{1, 3}, {0, 3}, {1, 2}, {2, 3}, {1, 1}, {3, 3}}));
    game->Reset();
    frame();
    EXPECT_EQ(covered(), allBut({{1, 1}, {0, 1}, {1, 0}, {1, 2}, {2, 1}, {3, 3}}));
}

TEST_F(DarkMode, ACoverIsAPlainFloorAboveTheCandiesAndTheHeads) {
    ASSERT_TRUE(open(kBoard));
    for (std::size_t k = 0; k < game->getCells().size(); ++k) {
        Cell* cell = game->getCells()[k];
        // Covers and cells share their index: cover k belongs to cell k.
        engine::Sprite* cover = game->getCovers()[k];
        EXPECT_EQ(cover->getPosition(), cell->getPosition());
        EXPECT_EQ(cover->getBoundingBox().size.width, cell->getBoundingBox().size.width);
        // rfind with position 0 finds only a match at the very start, so this is a test for the
        // prefix.
        EXPECT_EQ(cover->getSpriteFrame()->getName().rfind("Normal", 0), 0u)
            << k << ": " << cover->getSpriteFrame()->getName() << ", a brick hides under a floor too";
        if (dynamic_cast<CellNormal*>(cell)) {
            EXPECT_EQ(cover->getSpriteFrame(), cell->getSpriteFrame()) << k << ": the tile's own floor";
        }
    }
    // The corner (0, 0) is diagonal to the start, so its cover is in use when the level opens. It
    // must be a child of the game for its z-order to be comparable with the candy's and the
    // head's.
    engine::Sprite* cornerCover = game->getCovers()[0];
    ASSERT_TRUE(game->isChild(cornerCover));
    EXPECT_GT(cornerCover->getLocalZOrder(), candyAt(tile(0, 0))->getLocalZOrder());
    EXPECT_GT(cornerCover->getLocalZOrder(), game->getBoyHead()->getLocalZOrder());
}

TEST_F(DarkMode, FreeNeighboursAreTheTilesOffThePathThatAreNoBricks) {
    ASSERT_TRUE(open(kBoard));
    Cell* start = cellAt(1, 1);
    EXPECT_EQ(game->NumAvailablilityCell(start, game->getCells()), 3) << "the brick below does not count";
    tap(tile(1, 2));
    EXPECT_EQ(game->NumAvailablilityCell(cellAt(1, 2), game->getCells()), 3) << "nor does the start";
}

TEST_F(DarkMode, AWinUnderTheCoversIsAWin) {
    ASSERT_TRUE(open({"1 0", "0 1"}));
    // The path reaches the finish after three of four tiles, which decides the level as lost.
    swipe(path({{0, 0}, {0, 1}, {1, 1}}));
    seconds(0.5f);
    EXPECT_EQ(game->getPlayState(), GamingLayer::kLost) << "the candy at (1, 0) was left out";
    ASSERT_TRUE(open({"1 0 0", "3 3 1"}));
    swipe(path({{0, 0}, {0, 1}, {0, 2}, {1, 2}}));
    seconds(0.6f);
    EXPECT_EQ(game->getPlayState(), GamingLayer::kWon);
    // Four tiles: three stars up to 3 s.
    EXPECT_EQ(game->Rating(), 3);
}

}  // namespace
