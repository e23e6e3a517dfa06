#pragma once
// Where the main menu puts its 3 x 3 block of tiles, the wooden frame the
// block hangs in, the guide and sound buttons on the frame's top bar and the
// calendar button of the puzzle of the day under them.
//
// Everything is measured in s, the side of one tile: a 5.5th of the window's
// short side. The block's rows are centred at 3.5, 2.5 and 1.5 s above the
// bottom edge of a window held across (the banner ad has the strip below);
// held upright, the whole menu stands in the middle of the window, as on a
// window of the short side's height, and the frame's ropes reach the top.
#include <array>

#include "engine/Types.h"
#include "layout/HangingSignLayout.h"
#include "layout/WindowShape.h"

namespace layout {

// The sizes of the frame's pictures as drawn.
struct MenuPictures {
    engine::Size top;     // "select_mode_top.png"
    engine::Size bottom;  // "select_mode_bot.png"
    engine::Size left;    // "Left.png"
    engine::Size right;   // "Right.png"
    engine::Size rope;    // "Rope.png"
    engine::Size base;    // "Base.png"
};

struct MenuLayout {
    float tileSide = 0;  // s
    float centreX = 0;
    float lift = 0;      // the block's rows are lift + 3.5 s, 2.5 s and 1.5 s up
    Placement top, bottom, left, right, base;
    // Upper left, upper right, lower left, lower right; the left ones mirrored.
    std::array<Placement, 4> ties;
    std::array<Placement, 2> ropes;
    float smallButtonWidth = 0;  // g = s / 1.5: the guide and sound buttons
    engine::Vec2 guide, sound;
    // The calendar button, as wide as the guide button, one step further down
    // the column the sound and guide buttons make at the bar's end: beside
    // the frame's right side, where no window shape puts anything else.
    engine::Vec2 daily;

    // The lives (0) and star (1) counters' icons, S / 10 high: held across
    // down the top left corner, held upright side by side in the free band
    // under the frame, clear of its ropes.
    float counterIconHeight = 0;
    engine::Vec2 counterIconAt(int counter, float iconHeight) const;
    float shortSide = 0, windowWidth = 0, windowHeight = 0;
    bool upright = false;
    float counterRowY = 0;

    // The centre of the block's tile `column` (-1, 0, 1) to the right of the
    // middle and `row` (3.5, 2.5, 1.5) tile sides up.
    engine::Vec2 blockCentre(float column, float row) const {
        return {centreX + column * tileSide, lift + row * tileSide};
    }
};

MenuLayout menuLayout(const WindowShape& window, const MenuPictures& pictures);

}  // namespace layout
