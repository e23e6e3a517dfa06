#pragma once
// Fitting the fixed design picture into a window of any size: uniform scale,
// centred, with bars on the two sides that do not fit. Pure arithmetic, so the
// mapping of mouse positions back to design units is testable without a window.
#include "engine/Types.h"

namespace engine {

struct Letterbox {
    float scale = 1;              // window pixels per design unit
    float offsetX = 0, offsetY = 0;  // top-left of the picture in the window, pixels
    float width = 0, height = 0;     // the picture's size in the window, pixels
    int designWidth = 0, designHeight = 0;
};

Letterbox fitLetterbox(int designWidth, int designHeight, int windowWidth, int windowHeight);

// A window point (pixels, y down) in design units (y up). Points on the bars
// land outside 0..design size; callers decide what to do with them.
Vec2 windowToDesign(const Letterbox& box, float windowX, float windowY);

}  // namespace engine
