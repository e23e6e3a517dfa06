/*
 * Checks single steps between tiles without a board around them. Pass enters a tile from a
 * neighbour, marks it as passed and records the side on both tiles. Reset on the entered tile and
 * Undo on the one before it take back a half each.
 */
#include <gtest/gtest.h>

#include "enginetest/EngineFixture.h"
#include "board/CellBlock.h"
#include "board/CellFinish.h"
#include "board/CellNormal.h"
#include "board/CellReady.h"

namespace {

class Tiles : public enginetest::EngineTest {
protected:
    // A tile of side 60 centred at (x, y).
    template <typename Kind>
    Kind* at(float x, float y) {
        // No picture is needed, since the size is set by hand: 30 at scale 2 gives the side of 60.
        Kind* tile = Kind::createWithSpriteFrame(nullptr);
        tile->setContentSize(engine::Size(30, 30));
        tile->setScale(2);
        tile->setPosition(x, y);
        return tile;
    }
};

TEST_F(Tiles, AStepRecordsItsSidesAndUndoingItClearsThem) {
    CellReady* from = at<CellReady>(100, 200);
    from->setPassed(true);
    CellNormal* to = at<CellNormal>(160, 200);
    EXPECT_TRUE(from->isNextTo(to));
    EXPECT_TRUE(to->Pass(from));
    EXPECT_EQ(from->getExitDirection(), board::kRight);
    EXPECT_EQ(to->getEntryDirection(), board::kLeft);
    EXPECT_TRUE(to->getPassed());

    // Entering it again is refused and changes nothing.
    CellNormal* other = at<CellNormal>(160, 260);
    // This tile lies directly above, so it is a proper neighbour; the refusal comes from the
    // target being passed already.
    EXPECT_FALSE(to->Pass(other));
    EXPECT_EQ(other->getExitDirection(), board::kNoDirection);
    EXPECT_EQ(to->getEntryDirection(), board::kLeft);

    to->Reset();
    from->Undo();
    EXPECT_FALSE(to->getPassed());
    EXPECT_EQ(to->getEntryDirection(), board::kNoDirection);
    EXPECT_EQ(from->getExitDirection(), board::kNoDirection);
    EXPECT_TRUE(from->getPassed()) << "Undo only forgets where the path left";
}

TEST_F(Tiles, BricksAndFarTilesCannotBeEntered) {
    CellReady* from = at<CellReady>(100, 200);
    EXPECT_FALSE(at<CellBlock>(160, 200)->Pass(from));
    EXPECT_FALSE(at<CellNormal>(160, 260)->Pass(from)) << "diagonal";
    // Centres 61.5 apart leave a gap of 1.5 between tiles of side 60.
    EXPECT_FALSE(at<CellNormal>(161.5f, 200)->Pass(from)) << "a gap of more than one unit";
    // The y axis points up, so a centre at 140 is the tile directly below 200.
    EXPECT_TRUE(at<CellFinish>(100, 140)->Pass(from));
    EXPECT_EQ(from->getExitDirection(), board::kDown);
}

}  // namespace
