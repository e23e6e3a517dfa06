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

// Boards up to 8 tiles across and down take five sevenths of the layout
// height for the tiles and a seventh for each bar. Larger ones (9 x 9) get
// bars of 0.4 of that, so their tiles stay large enough for a finger on a
// phone held across; so do 8 x 8 ones on a phone (a window upright, or at
// least twice as wide as high), whose full bars would leave their tiles
// under a finger's size.
constexpr float kLargestFullFrame = 8;
constexpr float kThinBarShare = 0.4f;

bool thinBars(float W, float H, float fitBy) {
    const bool phone = H > W || W >= 2 * H;
    return fitBy > kLargestFullFrame || (fitBy == kLargestFullFrame && phone);
}

float barUnits(bool thin) { return thin ? kThinBarShare : 1.0f; }
// The tiles' side in units of layoutHeight / 7.
float tileUnits(float fitBy, bool thin) { return thin ? (7 - 2 * kThinBarShare) / fitBy : 5 / fitBy; }

// The map's shape and the frame that goes round it.
struct FrameShape {
    int rows = 0, cols = 0;
    float fitBy = 0;
    bool thin = false;
    // The tiles and the bottom bar, in units of layoutHeight / 7, from bottom to top.
    float tilesAndBottomBar() const { return float(rows) * tileUnits(fitBy, thin) + barUnits(thin); }
};

// The largest layout height whose frame (cols tiles and two bars, in units
// of a seventh) fits the window across: where the placement has buttons, with
// a button column as wide as a sixth of the window's short side on either
// side of it, so that the frame clears the column, and `besideColumn` more
// on either side. The narrower side of the frame's centre decides: half the
// frame and the column must fit there.
float widestLayoutHeight(float W, float H, const FrameShape& shape, BoardPlacement placement, float besideColumn) {
    const float frameUnits = float(shape.cols) * tileUnits(shape.fitBy, shape.thin) + 2 * barUnits(shape.thin);
    const float column = placement.buttonColumn ? buttonColumnWidth(std::min(W, H)) + besideColumn : 0;
    const float narrowerSide = std::min(placement.centreFraction, 1 - placement.centreFraction);
    return (narrowerSide * W - column) * 2 * 7 / frameUnits;
}

float frameCentreY(float H, BoardPlacement placement) {
    return placement.centreYFraction == 0.5f ? H / 2 : H * placement.centreYFraction;
}

// The frame and its tiles for a given layout height; the top bar
// `topBarHeight` thick where that is more than the other bars.
BoardLayout frameOfHeight(float W, float H, const FrameShape& shape, BoardPlacement placement, float layoutHeight,
                          float topBarHeight = 0) {
    BoardLayout l;
    l.rows = shape.rows;
    l.cols = shape.cols;
    l.layoutHeight = layoutHeight;
    l.unit = l.layoutHeight / 7;
    l.tileSide = l.unit * 5 / shape.fitBy;
    if (shape.thin) {
        l.tileSide = l.unit * tileUnits(shape.fitBy, true);
        l.unit *= kThinBarShare;
    }
    l.frameWidth = float(shape.cols) * l.tileSide + 2 * l.unit;
    l.topBarHeight = std::max(l.unit, topBarHeight);

    // The frame centred where the placement says: its tiles lower by half
    // of what the top bar is thicker than the bottom one.
    const float halfBoardHeight = float(shape.rows) * l.tileSide / 2;
    const float centreX = W * placement.centreFraction;
    const float tilesCentreY = frameCentreY(H, placement) - (l.topBarHeight - l.unit) / 2;
    l.topBar = {centreX, tilesCentreY + halfBoardHeight + l.topBarHeight / 2};
    l.bottomBar = {centreX, tilesCentreY - halfBoardHeight - l.unit / 2};

    l.sideBarWidth = l.unit / 2;
    l.sideBarHeight = l.topBar.y - l.bottomBar.y;
    const float midY = (l.topBar.y + l.bottomBar.y) / 2;
    l.leftBar = {l.topBar.x - l.frameWidth / 2 + 1.5f * l.sideBarWidth, midY};
    l.rightBar = {l.topBar.x + l.frameWidth / 2 - 1.5f * l.sideBarWidth, midY};
    return l;
}

}  // namespace

BoardLayout computeBoardLayout(float W, float H, int rows, int cols, BoardPlacement placement) {
    const float fitBy = float(rows) / float(cols) > 2.0f / 3.0f ? float(rows) : float(cols);
    const FrameShape shape{rows, cols, fitBy, thinBars(W, H, fitBy)};
    const float widest = widestLayoutHeight(W, H, shape, placement, 0);
    BoardLayout l = frameOfHeight(W, H, shape, placement, std::min(widest, H));
    // The star counter and the sound toggle ride on the top bar: a bar as
    // thick as they are tall holds them; a thinner one (the thin bars, or a
    // frame made narrow by a square window) would leave them hanging over
    // the top row of tiles, and held across over the window's top edge.
    const float shortSide = std::min(W, H);
    const float riderBar = shortSide * (kRiderHeightShare + 2 * kRiderMarginShare);
    if (!placement.ridersOnTopBar || l.unit >= riderBar) return l;

    // Beside the frame, where the window is wide enough for them between the
    // frame and the column, or else on a top bar as thick as they need, the
    // frame made smaller where the window's height has no room for it;
    // whichever leaves the larger tiles.
    const float riderRoom = shortSide * (kStarCounterWidthShare + 2 * kRiderMarginShare);
    const float besideHeight =
        placement.buttonColumn ? std::min(H, widestLayoutHeight(W, H, shape, placement, riderRoom)) : 0;
    const float thickBarHeight = std::min({widest, H, (H - riderBar) * 7 / shape.tilesAndBottomBar()});
    if (besideHeight >= thickBarHeight) {
        l = frameOfHeight(W, H, shape, placement, besideHeight);
        l.ridersBesideFrame = true;
        return l;
    }
    return frameOfHeight(W, H, shape, placement, thickBarHeight, riderBar);
}

float buttonColumnWidth(float layoutHeight) {
    return 2 * (layoutHeight / 12);
}

ButtonColumnLayout computeButtonColumn(float columnWidth, float H) {
    ButtonColumnLayout c;
    c.side = float(double(columnWidth) * 0.8);
    c.x = columnWidth / 2;
    // Evenly down the window, the first half a step below the top.
    for (std::size_t i = 0; i < kBoardButtonCount; ++i)
        c.y[i] = (float(kBoardButtonCount - i) - 0.5f) * H / float(kBoardButtonCount);
    return c;
}

BoardPlacement boardPlacementFor(float W, float H) {
    if (H > W) return {.centreFraction = 0.5f, .buttonColumn = false};
    return {};
}

ButtonPlaces buttonPlaces(const BoardLayout& board, float W, float H, float columnWidth) {
    ButtonPlaces places;
    if (H <= W) {
        const ButtonColumnLayout column = computeButtonColumn(columnWidth, H);
        places.side = column.side;
        for (std::size_t i = 0; i < kBoardButtonCount; ++i) places.centres[i] = {column.x, column.y[i]};
        return places;
    }
    const ButtonColumnLayout column = computeButtonColumn(buttonColumnWidth(W), W);
    places.side = column.side;
    // Midway between the frame's lower edge and the window's, a fifth of a
    // button apart.
    const float frameBottom = board.bottomBar.y - board.unit / 2;
    const float y = std::max(frameBottom / 2, places.side / 2);
    const float step = 1.2f * places.side;
    const float middle = float(kBoardButtonCount - 1) / 2;
    for (std::size_t i = 0; i < kBoardButtonCount; ++i) places.centres[i] = {W / 2 + (float(i) - middle) * step, y};
    return places;
}

}  // namespace board
