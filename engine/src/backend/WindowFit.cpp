#include "backend/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

WindowSize fitWindowInside(int designWidth, int designHeight, int usableWidth, int usableHeight) {
    const WindowSize design{designWidth, designHeight};
    if (designWidth <= 0 || designHeight <= 0 || usableWidth <= 0 || usableHeight <= 0) return design;
    if (designWidth <= usableWidth && designHeight <= usableHeight) return design;
    const double scale = std::min(double(usableWidth) / designWidth, double(usableHeight) / designHeight);
    // Rounded down, so the window never pokes past the usable area by a pixel.
    return {std::max(1, int(std::floor(designWidth * scale))), std::max(1, int(std::floor(designHeight * scale)))};
}

}  // namespace engine
