#include "screens/SplashLayout.h"

#include <algorithm>

namespace {
// The logo's share of the window, across and up.
constexpr float kLogoShare = 0.7f;
}  // namespace

SplashLayout splashLayout(engine::Size window, engine::Size top, engine::Size left, engine::Size right) {
    const float W = window.width, H = window.height;
    SplashLayout layout;
    layout.scale = std::min(kLogoShare * W / (left.width + right.width),
                            kLogoShare * H / (top.height + std::max(left.height, right.height)));

    const float s = layout.scale;
    const float hTop = top.height * s;
    const float hLow = std::max(left.height, right.height) * s;
    const float wL = left.width * s, wR = right.width * s;
    layout.top = {W / 2, H / 2 + hLow / 2};
    layout.leftStart = {-wL / 2, H / 2 - hTop / 2};
    layout.rightStart = {W + wR / 2, H / 2 - hTop / 2};
    // The left part ends with its centre at W/2 - wR/2, the right one at W/2 + wL/2.
    layout.speedLeft = W / 2 - wR / 2 + wL / 2;
    layout.speedRight = W / 2 + wR / 2 - wL / 2;
    layout.leftEndX = layout.leftStart.x + layout.speedLeft;
    layout.rightEndX = layout.rightStart.x - layout.speedRight;
    return layout;
}
