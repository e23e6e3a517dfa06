#pragma once
// Where a script taps or swipes to reach a tile of a level opened on the
// 1280 x 720 screen: the board stands in the middle, row 0 at the top, its
// longer side five sevenths of the height. That holds for the small boards
// these tests play, at least as tall as wide or at most two thirds as tall as
// wide; a board a little less tall than wide is fitted by its rows instead.
// Worked out from the screen alone, not from the game's own layout code, so a
// board laid out in the wrong place fails the tests that play it.
#include <algorithm>
#include <string>

namespace e2e {

// "x y" of the centre of a tile of a rows x cols board, as a script's coordinates.
inline std::string tileCentre(int row, int col, int rows = 3, int cols = 3) {
    const double side = 720.0 / 7 * 5 / std::max(rows, cols);
    const double x = 640 - cols * side / 2 + (col + 0.5) * side;
    const double y = 360 - rows * side / 2 + (rows - row - 0.5) * side;
    return std::to_string(int(x)) + " " + std::to_string(int(y));
}

}  // namespace e2e
