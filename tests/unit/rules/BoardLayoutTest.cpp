/*
 * Runs the board layout through a range of window sizes and map shapes and checks the geometry
 * that comes back. One unit, a seventh of the layout height, sets the scale: the tiles share five
 * units and the frame bars take one more on each side. Positions are centres, with y growing
 * upwards, so row 0 has the largest y. The later tests add the button column, whose width comes
 * from the same layout height and which the frame must not cover.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "rules/BoardLayout.h"

namespace {

// At 1280x720 a unit is about 102.86, so the centre of the first tile lies two units left of 640,
// near 434.3.
TEST(BoardLayout, SquareMapFillsFiveSeventhsOfTheHeightOnBothScreens) {
    for (float H : {720.0f, 540.0f}) {
        const float W = H * 16 / 9;
        const board::BoardLayout l = board::computeBoardLayout(W, H, 5, 5);
        const float u = H / 7;
        EXPECT_FLOAT_EQ(l.unit, u);
        EXPECT_FLOAT_EQ(l.tileSide, u);
        EXPECT_NEAR(l.frameWidth, H, 1e-3);  // 5 tiles + 2 units = 7 units
        // The tiles are centred in the window, row 0 at the top.
        EXPECT_NEAR(l.tileCentre(0, 0).x, W / 2 - 2 * u, 1e-3);
        EXPECT_NEAR(l.tileCentre(0, 4).x, W / 2 + 2 * u, 1e-3);
        EXPECT_NEAR(l.tileCentre(0, 0).y, H / 2 + 2 * u, 1e-3);
        EXPECT_NEAR(l.tileCentre(4, 0).y, H / 2 - 2 * u, 1e-3);
        // The bars sit just outside the tiles.
        EXPECT_NEAR(l.topBar.y, H / 2 + 3 * u, 1e-3);
        EXPECT_NEAR(l.bottomBar.y, H / 2 - 3 * u, 1e-3);
        // The bar's x is its centre, so half its width is added to reach the inner edge, which
        // must touch the tiles 2.5 units from the middle.
        EXPECT_NEAR(l.leftBar.x + l.sideBarWidth / 2, W / 2 - 2.5f * u, 1e-3);
        EXPECT_NEAR(l.rightBar.x - l.sideBarWidth / 2, W / 2 + 2.5f * u, 1e-3);
        // Six units is the distance between the centres of the top and bottom bars, three up and
        // three down.
        EXPECT_NEAR(l.sideBarHeight, 6 * u, 1e-3);
    }
}

TEST(BoardLayout, ExactValuesOn1280x720) {
    const board::BoardLayout l = board::computeBoardLayout(1280, 720, 5, 5);
    EXPECT_NEAR(l.tileSide, 102.857f, 1e-3);
    EXPECT_NEAR(l.frameWidth, 720, 1e-3);
    EXPECT_NEAR(l.tileCentre(0, 0).x - l.tileSide / 2, 640 - 257.143f, 1e-2);
    EXPECT_NEAR(l.tileCentre(0, 4).x + l.tileSide / 2, 640 + 257.143f, 1e-2);
}

TEST(BoardLayout, WideMapsFitByColumnsTallOnesByRows) {
    const struct {
        int rows, cols;
        int fitBy;
    } cases[] = {{4, 6, 6}, {4, 5, 4}, {2, 3, 3}, {3, 3, 3}, {8, 5, 8}, {3, 8, 8}};
    for (const auto& c : cases) {
        const board::BoardLayout l = board::computeBoardLayout(1280, 720, c.rows, c.cols);
        // Five units are divided by the fitting count, which is not simply the larger side: 4x5
        // still fits by its 4 rows, giving tiles of about 128.6, while 4x6 fits by its 6 columns,
        // giving about 85.7.
        EXPECT_FLOAT_EQ(l.tileSide, (720.0f / 7) * 5 / c.fitBy) << c.rows << "x" << c.cols;
    }
}

TEST(BoardLayout, TilesOfARowShareYAndNeighboursAreOneSideApart) {
    const board::BoardLayout l = board::computeBoardLayout(960, 540, 4, 6);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col + 1 < 6; ++col) {
            // Heights within a row are compared exactly, while the horizontal spacing is allowed a
            // small rounding error.
            EXPECT_EQ(l.tileCentre(row, col).y, l.tileCentre(row, col + 1).y);
            EXPECT_NEAR(l.tileCentre(row, col + 1).x - l.tileCentre(row, col).x, l.tileSide, 1e-3);
        }
    EXPECT_GT(l.tileCentre(0, 0).y, l.tileCentre(3, 0).y);
}

TEST(BoardLayout, TheFrameStaysOnScreenAndClearOfTheButtonsOnAnyWindow) {
    const struct {
        float W, H;
    } windows[] = {{1280, 720}, {960, 540}, {800, 480}, {1024, 768}, {800, 800}, {720, 1280}};
    // Map shapes (rows x cols) from the squat 2 x 3 to the tall 9 x 8.
    const struct {
        int rows, cols;
    } maps[] = {{2, 3}, {3, 3}, {3, 4}, {4, 5}, {5, 6}, {7, 8}, {8, 8}, {9, 8}, {4, 6}};
    for (const auto& w : windows)
        for (const auto& m : maps) {
            const board::BoardLayout l = board::computeBoardLayout(w.W, w.H, m.rows, m.cols);
            // The column is measured from the layout height, not the window height, because the
            // two may differ on narrow windows.
            const float column = board::buttonColumnWidth(l.layoutHeight);
            const std::string at = std::to_string(int(w.W)) + "x" + std::to_string(int(w.H)) + ", map " +
                                   std::to_string(m.rows) + "x" + std::to_string(m.cols);
            EXPECT_GE(l.topBar.x - l.frameWidth / 2, column - 1e-3f) << at;
            EXPECT_LE(l.topBar.x + l.frameWidth / 2, w.W + 1e-3f) << at;
            EXPECT_LE(l.topBar.y + l.unit / 2, w.H + 1e-3f) << at;
            EXPECT_GE(l.bottomBar.y - l.unit / 2, -1e-3f) << at;
            EXPECT_LE(l.layoutHeight, w.H) << at;
        }
}

TEST(BoardLayout, PhoneScreensUseTheWholeHeight) {
    // Every shipped map shape on the landscape phone screens keeps the layout measured on H.
    for (float H : {720.0f, 540.0f, 480.0f})
        for (auto [rows, cols] : {std::pair{3, 3}, {3, 4}, {4, 5}, {7, 8}, {8, 8}}) {
            // The 480 high screen is 800 wide, a 5:3 shape, narrower than the 853 that 16:9 would
            // give.
            const float W = H == 480 ? 800 : H * 16 / 9;
            const board::BoardLayout l = board::computeBoardLayout(W, H, rows, cols);
            // Compared without tolerance: on these screens the height must come through unchanged.
            EXPECT_EQ(l.layoutHeight, H) << W << "x" << H << ", map " << rows << "x" << cols;
            EXPECT_EQ(l.unit, H / 7);
        }
}

TEST(ButtonColumn, SixSquareButtonsDownTheLeftEdge) {
    const struct {
        float H, columnWidth, side, x;
        float y[6];
    } cases[] = {
        {720, 120, 96, 60, {660, 540, 420, 300, 180, 60}},
        {540, 90, 72, 45, {495, 405, 315, 225, 135, 45}},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(board::buttonColumnWidth(c.H), c.columnWidth);
        // For a height of 720 the column is 120 wide, the buttons are 96, four fifths of it, and
        // their centres step down by 120 from 660 to 60.
        const board::ButtonColumnLayout b = board::computeButtonColumn(c.columnWidth, c.H);
        EXPECT_FLOAT_EQ(b.side, c.side);
        EXPECT_FLOAT_EQ(b.x, c.x);
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(b.y[i], c.y[i], 1e-3) << i;
    }
}

}  // namespace
