#include "layout/WindowShape.h"

#include <algorithm>

namespace layout {

float fitScale(engine::Size content, engine::Size box) {
    if (content.width <= 0 || content.height <= 0) return 1;
    return std::min(box.width / content.width, box.height / content.height);
}

float coverScale(engine::Size content, const WindowShape& window) {
    if (content.width <= 0 || content.height <= 0) return 1;
    return std::max(window.width / content.width, window.height / content.height);
}

namespace {
// One axis: the centre that keeps [centre - half, centre + half] within
// [margin, length - margin]; a box too long for the room is centred.
float keepOnAxis(float wanted, float half, float length, float margin) {
    const float low = margin + half, high = length - margin - half;
    if (low > high) return length / 2;
    return std::clamp(wanted, low, high);
}
}  // namespace

engine::Vec2 keepInside(engine::Vec2 wanted, engine::Size size, const WindowShape& window, float margin) {
    return {keepOnAxis(wanted.x, size.width / 2, window.width, margin),
            keepOnAxis(wanted.y, size.height / 2, window.height, margin)};
}

}  // namespace layout
