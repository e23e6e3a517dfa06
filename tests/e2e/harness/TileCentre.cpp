/*
 * Asks the game's board layout for a tile's centre in a window and writes it as script
 * coordinates.
 */
#include "TileCentre.h"

#include <sstream>

#include "rules/BoardLayout.h"

namespace e2e {

TilePoint tilePoint(int row, int col, int rows, int cols, WindowPixels window) {
    const float w = float(window.width), h = float(window.height);
    const board::BoardLayout layout = board::computeBoardLayout(w, h, rows, cols, board::boardPlacementFor(w, h));
    const engine::Vec2 centre = layout.tileCentre(row, col);
    return {centre.x, centre.y};
}

std::string tileCentre(int row, int col, int rows, int cols, WindowPixels window) {
    const TilePoint at = tilePoint(row, col, rows, cols, window);
    // The stream's default precision keeps six significant digits, so 426.66667 is written as
    // 426.667.
    std::ostringstream text;
    text << at.x << " " << at.y;
    return text.str();
}

}  // namespace e2e
