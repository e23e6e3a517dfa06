#include "layout/LevelSelectLayout.h"

#include <algorithm>
#include <cmath>

namespace layout {

namespace {

// The slot pitch of a 16:9 page, against its height: a fifth of 16/9.
constexpr float kSlotShare = 16.0f / 45;
constexpr int kMostColumns = 5;
constexpr int kMostLevels = 10;
// The Part's two fonts given at a fixed size for a 720-pixel-high window.
constexpr float kCaptionSizeAt720 = 50;
constexpr float kNoteSizeAt720 = 30;

}  // namespace

engine::Vec2 LevelGrid::slotCentre(int slot, float windowHeight) const {
    const int row = slot / columns, place = slot % columns;
    const double x = double(left) + (place + 0.5) * column;
    const double y = windowHeight - (row + 0.5) * column - topInset;
    return {float(x), float(y)};
}

LevelGrid levelSelectLayout(const WindowShape& window) {
    const float W = window.width, H = window.height, S = window.shortSide();
    LevelGrid g;
    // A fifth of the width where that is the 16:9 slot (so a 16:9 window keeps
    // its figures to the last bit), else the 16:9 slot measured on the short side.
    const float slot = kSlotShare * S;
    g.column = std::fabs(W / 5 - slot) <= slot * 1e-4f ? W / 5 : slot;
    g.columns = std::clamp(int(std::floor(W / g.column + 1e-3f)), 1, kMostColumns);
    g.rowOffset = int(S / 7);

    // The strip under the grid: at 16:9, 6 H / 7 - 2 W / 5.
    const float strip = 6 * S / 7 - 2 * g.column;
    if (window.upright()) {
        const float room = H - float(g.rowOffset) - strip;
        g.rows = std::clamp(int(std::floor(room / g.column)), 1, kMostLevels / g.columns);
        g.topInset = float(g.rowOffset) + (room - float(g.rows) * g.column) / 2;
    } else {
        g.rows = 2;
        g.topInset = float(g.rowOffset);
    }
    g.perPage = g.columns * g.rows;
    g.left = (W - float(g.columns) * g.column) / 2;
    g.buttonSide = float(0.9 * double(g.column));
    g.pageLabelY = 3 * S / 7 - g.column;
    g.pageLabelSize = S / 7;
    g.arrowSpan = strip * 0.9f;
    g.captionSize = window.scaled(kCaptionSizeAt720);
    g.noteSize = window.scaled(kNoteSizeAt720);

    const float b = g.arrowSpan;
    g.prevArrow = {b / 1.5f, b / 2};
    g.nextArrow = {W - b / 1.5f, b / 2};
    g.backButton = {b / 1.5f, H - b / 2};
    return g;
}

}  // namespace layout
