#pragma once
// The wooden sign that the pause and result overlays hang over the board: a
// bar above and below (the lower bar's picture, the upper one upside down),
// a side bar left and right tucked inside their ends, ties over the four
// corners, two ropes above and a backing behind. It is 0.9 of the window's
// short side wide and high; held across it stands on the bottom edge, held
// upright it hangs in the middle of the window, its ropes reaching the top.
#include <array>

#include "engine/Types.h"
#include "layout/WindowShape.h"

namespace layout {

// Where one picture goes: its centre and its scale in x and y.
struct Placement {
    engine::Vec2 at;
    float scaleX = 1, scaleY = 1;
    engine::Size boxOf(engine::Size content) const { return {content.width * scaleX, content.height * scaleY}; }
};

// The sizes of the sign's pictures as drawn.
struct SignPictures {
    engine::Size bar;   // "select_mode_bot.png"
    engine::Size left;  // "Left.png"
    engine::Size right; // "Right.png"
    engine::Size rope;  // "Rope.png"
    engine::Size base;  // "Base.png"
};

struct SignLayout {
    float height = 0;  // P: the sign's height, 0.9 of the short side
    Placement top, bottom, left, right, base;
    // Upper left, upper right, lower left, lower right; the left ones mirrored.
    std::array<Placement, 4> ties;
    std::array<Placement, 2> ropes;
    float barHeight = 0;  // the bars' height on screen
};

SignLayout hangingSignLayout(const WindowShape& window, const SignPictures& pictures);

}  // namespace layout
