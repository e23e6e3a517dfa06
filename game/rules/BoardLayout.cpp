#include "rules/BoardLayout.h"

#include <algorithm>

namespace board {

engine::Vec2 BoardLayout::tileCentre(int row, int col) const {
    // Measured from the inner edges of the left and bottom bars, in double
    // precision, so every tile of a row gets exactly the same y.
    const double left = double(leftBar.x) + double(sideBarWidth) / 2;
    const double bottom = double(bottomBar.y) + double(unit) / 2;
    const double x = left + (col + 0.5) * double(tileSide);
    const double y = bottom + (rows - row - 0.5) * double(tileSide);
    return {float(x), float(y)};
}

namespace {

// The window width a board needs, per unit of layout height: the frame
// (cols tiles of 5/fitBy units and two units of bars, a unit being 1/7) with,
// where the placement has buttons, a button column on either side of it, so
// that the frame clears the column. The narrower side of the frame's centre
// decides: half the frame and its margin must fit there.
float widthPerLayoutHeight(int cols, float fitBy, BoardPlacement placement) {
    const float frameUnits = float(cols) * 5 / fitBy + 2;
    const float margin = placement.buttonColumn ? 1.0f / 6 : 0;
    const float narrowerSide = std::min(placement.centreFraction, 1 - placement.centreFraction);
    return (frameUnits / 7 / 2 + margin) / narrowerSide;
}

}  // namespace

BoardLayout computeBoardLayout(float W, float H, int rows, int cols, BoardPlacement placement) {
    BoardLayout l;
    l.rows = rows;
    l.cols = cols;
    const float fitBy = float(rows) / float(cols) > 2.0f / 3.0f ? float(rows) : float(cols);
    const float widest = W / widthPerLayoutHeight(cols, fitBy, placement);
    l.layoutHeight = widest < H ? widest : H;
    l.unit = l.layoutHeight / 7;
    l.tileSide = l.unit * 5 / fitBy;
    l.frameWidth = cols * l.tileSide + 2 * l.unit;

    const float halfBoardHeight = rows * l.tileSide / 2;
    const float centreX = W * placement.centreFraction;
    l.topBar = {centreX, H / 2 + halfBoardHeight + l.unit / 2};
    l.bottomBar = {centreX, H / 2 - halfBoardHeight - l.unit / 2};

    l.sideBarWidth = l.layoutHeight / 7 / 2;
    l.sideBarHeight = l.topBar.y - l.bottomBar.y;
    const float midY = (l.topBar.y + l.bottomBar.y) / 2;
    l.leftBar = {l.topBar.x - l.frameWidth / 2 + 1.5f * l.sideBarWidth, midY};
    l.rightBar = {l.topBar.x + l.frameWidth / 2 - 1.5f * l.sideBarWidth, midY};
    return l;
}

float buttonColumnWidth(float layoutHeight) {
    return 2 * (layoutHeight / 12);
}

ButtonColumnLayout computeButtonColumn(float columnWidth, float H) {
    ButtonColumnLayout c;
    c.side = float(double(columnWidth) * 0.8);
    c.x = columnWidth / 2;
    const float steps[5] = {4.5f, 3.5f, 2.5f, 1.5f, 0.5f};
    for (int i = 0; i < 5; ++i) c.y[i] = steps[i] * H / 5;
    return c;
}

}  // namespace board
