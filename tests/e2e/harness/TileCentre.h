#pragma once
// Where a script taps or swipes to reach a tile of a level on screen: the
// centre of the tile in map row `row` (0 = the top line) and column `col` of
// a board of rows x cols, on a window of the given size (1280 x 720 unless
// said). Every end-to-end test that touches tiles asks this one place. It is
// the board's own layout for that window, and the board test that opens
// boards of every shape on every window checks that each tile drawn stands
// exactly there, so a touch aimed here is a touch on the tile a player sees.
#include <string>

namespace e2e {

struct WindowPixels {
    int width = 1280, height = 720;
};

struct TilePoint {
    double x = 0, y = 0;
};

TilePoint tilePoint(int row, int col, int rows, int cols, WindowPixels window = {});

// "X Y" of the tile's centre, as a script's coordinates.
std::string tileCentre(int row, int col, int rows = 3, int cols = 3, WindowPixels window = {});

}  // namespace e2e
