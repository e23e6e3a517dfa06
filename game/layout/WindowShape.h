#pragma once
// The arithmetic every screen repeats to suit the window it is shown in: the
// window's short side, sizes that follow it, a picture fitted into a box or
// covering the window, and a box kept inside the window. The screens were
// drawn for a 720-pixel-high window held across; sizes given for that window
// grow and shrink with the short side, so text and buttons stay the same size
// against the screen on a 1440p monitor, a phone or a tablet, held either way.
#include <algorithm>

#include "engine/Types.h"

namespace layout {

// The short side the screens' own sizes are given for.
inline constexpr float kDesignShortSide = 720;

struct WindowShape {
    float width = 0, height = 0;

    // The short side the screens are laid out by: held upright the width;
    // held across the height, but for a window squarer than 4:3 (a desktop
    // window dragged square), which is laid out as the 4:3 window of its
    // width: a square has no room beside its menu or its lesson for what
    // stands there at 4:3.
    float shortSide() const { return width < height ? width : std::min(height, width * 3 / 4); }
    // Standing on its short side: a phone held upright, a window dragged tall.
    bool upright() const { return height > width; }
    engine::Vec2 centre() const { return {width / 2, height / 2}; }
    // How far a screen laid out for a window of the short side's height is
    // lifted to stand in the middle of an upright one, or of one squarer
    // than 4:3 (0 for any other window held across).
    float uprightLift() const { return upright() ? (height - width) / 2 : (height - shortSide()) / 2; }
    // A size given for a 720-pixel short side, for this window.
    float scaled(float sizeAt720) const { return sizeAt720 * shortSide() / kDesignShortSide; }
};

// The uniform scale that fits a picture of `content` inside `box`, keeping its shape.
float fitScale(engine::Size content, engine::Size box);
// The uniform scale that makes a picture of `content` cover the whole window
// without distorting it; what overhangs the window is cut off.
float coverScale(engine::Size content, const WindowShape& window);
// The centre a box of `size` must have to stand inside the window, `margin`
// from every edge, as near `wanted` as it can.
engine::Vec2 keepInside(engine::Vec2 wanted, engine::Size size, const WindowShape& window, float margin = 0);

}  // namespace layout
