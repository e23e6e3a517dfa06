/*
 * Scales and centres the design picture in a window, and maps window points back through the same
 * box.
 */
#include "backend/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox fitLetterbox(int designWidth, int designHeight, int windowWidth, int windowHeight) {
    Letterbox box;
    box.designWidth = designWidth;
    box.designHeight = designHeight;
    // The scale stays 1 here, so windowToDesign never divides by zero.
    if (designWidth <= 0 || designHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) {
        // A minimised or not yet sized window: keep a harmless identity.
        box.width = float(std::max(designWidth, 0));
        box.height = float(std::max(designHeight, 0));
        return box;
    }
    // The tighter axis decides: 800 x 600 in a 1000 x 600 window gives min(1.25, 1) = 1, leaving
    // bars of 100 pixels left and right.
    box.scale = std::min(float(windowWidth) / designWidth, float(windowHeight) / designHeight);
    box.width = designWidth * box.scale;
    box.height = designHeight * box.scale;
    box.offsetX = (windowWidth - box.width) / 2;
    box.offsetY = (windowHeight - box.height) / 2;
    return box;
}

Vec2 windowToDesign(const Letterbox& box, float windowX, float windowY) {
    float x = (windowX - box.offsetX) / box.scale;
    float yDown = (windowY - box.offsetY) / box.scale;
    return {x, box.designHeight - yDown};
}

}  // namespace engine
