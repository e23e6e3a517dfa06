#include "rules/SpeechBubbleFit.h"

#include <algorithm>

namespace board {

namespace {

// The largest scale, at most 1, at which half of `extent` on either side of
// `centre` stays within 0 .. window on one axis.
float largestScale(float window, float centre, float extent) {
    const float half = extent / 2;
    if (half <= 0) return 1;
    const float room = std::min(centre, window - centre);
    return std::clamp(room / half, 0.0f, 1.0f);
}

}  // namespace

float fitSpeechBubble(engine::Size window, engine::Vec2 centre, engine::Size bubble, engine::Size text) {
    const float width = std::max(bubble.width, text.width);
    const float height = std::max(bubble.height, text.height);
    return std::min(largestScale(window.width, centre.x, width), largestScale(window.height, centre.y, height));
}

}  // namespace board
