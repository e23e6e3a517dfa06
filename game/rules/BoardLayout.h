#pragma once
// Where the board's frame, tiles and buttons go for a window of W x H and a
// map of rows x cols. Pure arithmetic, so it can be checked for any screen
// without building the board.
#include <array>
#include <cstddef>

#include "engine/Types.h"

namespace board {

struct BoardLayout {
    int rows = 0, cols = 0;
    // The height everything beside the board is sized by: the window height,
    // unless the window is too narrow for the frame with the button column
    // beside it (a 4:3 tablet, a window standing upright); then less, so the
    // whole board stays on the screen and clear of the buttons.
    float layoutHeight = 0;
    float unit = 0;        // the thickness of the frame bars: layoutHeight / 7 (0.4 of that where they are thin)
    float tileSide = 0;    // the side every tile is scaled to
    float frameWidth = 0;  // outer width of the frame: cols tiles plus two units

    // The top bar's thickness: a unit, or as much as the star counter and the
    // sound toggle need where a unit is less (the thin bars of a 9 x 9
    // board, a frame made narrow by a square window).
    float topBarHeight = 0;
    engine::Vec2 topBar, bottomBar;  // centres of the bars above and below the tiles
    float sideBarWidth = 0;          // half a unit
    float sideBarHeight = 0;         // distance between the top and bottom bars
    engine::Vec2 leftBar, rightBar;

    // Where the star counter and the sound toggle stand: on the ends of the
    // top bar, or, where that bar is too near the window's top edge for them
    // (the thin bars of a 9 x 9 board on a window held across) and the window
    // has the room, beside the frame's top corners, outside it.
    bool ridersBesideFrame = false;

    // Centre of the tile in map row `row` (0 = top line) and column `col`.
    engine::Vec2 tileCentre(int row, int col) const;
};

// What rides on the top bar, against the window's short side: the sound
// toggle (the tallest of them) and the star counter (its star and the black
// border holding the balance), and the margin they keep from the window's
// edges and from the frame when they stand beside it.
inline constexpr float kRiderHeightShare = 0.8f / 7;
inline constexpr float kStarCounterWidthShare = 0.25f;
inline constexpr float kRiderMarginShare = 0.005f;

// Where the frame stands across the window, and whether the button column at
// the left edge must stay clear of it. The game layers centre the frame beside
// their buttons; the tutorial stands it at a third of the width, with no buttons.
struct BoardPlacement {
    float centreFraction = 0.5f;  // the frame's centre x, as a fraction of the window width
    bool buttonColumn = true;     // a button column on the left (and as much room on the right)
    float centreYFraction = 0.5f; // the frame's centre y, as a fraction of the window height
    bool ridersOnTopBar = true;   // the star counter and the sound toggle ride on the top bar
};

// The frame and tile layout. Maps taller than two thirds of their width are
// fitted by their rows, the others by their columns. The frame is centred
// vertically, and across the window where the placement says; on a landscape
// phone screen layoutHeight is the window height. With a button column, what
// rides on the top bar stays inside the window: where the bar is too high for
// it, the riders stand beside the frame or the frame is made smaller, whichever
// leaves the larger tiles.
BoardLayout computeBoardLayout(float windowWidth, float windowHeight, int rows, int cols,
                               BoardPlacement placement = {});

// The board's buttons, in their order down the column and along the row.
enum BoardButton : int { kUndoButton, kResetButton, kRedoButton, kHintButton, kMenuButton, kPauseButton };
inline constexpr std::size_t kBoardButtonCount = 6;

// The column of six square buttons at the left edge: Undo, Reset, Redo, the
// hint bulb, Menu and pause, top to bottom.
struct ButtonColumnLayout {
    float side = 0;                            // each button is side x side
    float x = 0;                               // centre line of the column
    std::array<float, kBoardButtonCount> y{};  // in BoardButton order
};

ButtonColumnLayout computeButtonColumn(float columnWidth, float windowHeight);

// Where the game layers stand the board: beside the button column on a
// window held across; held upright, across the whole width, the buttons in a
// row under it.
BoardPlacement boardPlacementFor(float windowWidth, float windowHeight);

// The six buttons, in BoardButton order: down the column at the
// left edge on a window held across; held upright, left to right in a row
// under the board, each as large against the window's width as the column's
// are against the height of a window held across.
struct ButtonPlaces {
    float side = 0;
    std::array<engine::Vec2, kBoardButtonCount> centres{};
};
ButtonPlaces buttonPlaces(const BoardLayout& board, float windowWidth, float windowHeight, float columnWidth);

// Width of the button column: twice the x of the long rope, which hangs at
// layoutHeight / 12.
float buttonColumnWidth(float layoutHeight);

}  // namespace board
