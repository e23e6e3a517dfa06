/*
 * Projects quads turned about a vertical axis, strip by strip. set() must come before the draws:
 * it works out sine, cosine and light once, and every corner then reuses them.
 */
#include "scene/PerspectiveEffect.h"

#include <algorithm>
#include <cmath>

#include "backend/Backend.h"

namespace engine {

namespace {
constexpr int kStrips = 8;  // strips per quad
Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
}  // namespace

void PerspectiveEffect::set(float axisX, float centreY, float angle, float eyeDistance) {
    axisX_ = axisX;
    centreY_ = centreY;
    cos_ = std::cos(angle);
    sin_ = std::sin(angle);
    eye_ = eyeDistance;
    // Runs from 1 when face-on to 0.55 when edge-on; the absolute value lights the back like the
    // front.
    light_ = 0.55f + 0.45f * std::fabs(cos_);
}

Vec2 PerspectiveEffect::project(Vec2 p) const {
    const float dx = p.x - axisX_;
    const float depth = dx * sin_;  // > 0: away from the viewer
    // With the eye at 1000, a depth of 250 scales by 0.8. The lower bound of 5% of the eye
    // distance caps the scale at 20 and keeps points level with or behind the eye from dividing by
    // zero or flipping over.
    const float f = eye_ / std::max(eye_ * 0.05f, eye_ + depth);
    return {axisX_ + dx * cos_ * f, centreY_ + (p.y - centreY_) * f};
}

void PerspectiveEffect::drawQuad(Backend& backend, uint32_t textureHandle, const Quad& quad) {
    // The turned face is lit by how squarely it faces the viewer: one colour for all its strips.
    Quad s;
    s.color = Color(uint8_t(quad.color.r * light_), uint8_t(quad.color.g * light_), uint8_t(quad.color.b * light_),
                    quad.color.a);
    for (int i = 0; i < kStrips; ++i) {
        // A strip's t1 equals the next one's t0, so neighbours share the same edge and leave no
        // gap.
        const float t0 = float(i) / kStrips, t1 = float(i + 1) / kStrips;
        const Vec2 c[4] = {lerp(quad.corners[0], quad.corners[1], t0), lerp(quad.corners[0], quad.corners[1], t1),
                           lerp(quad.corners[3], quad.corners[2], t1), lerp(quad.corners[3], quad.corners[2], t0)};
        s.uv[0] = lerp(quad.uv[0], quad.uv[1], t0);
        s.uv[1] = lerp(quad.uv[0], quad.uv[1], t1);
        s.uv[2] = lerp(quad.uv[3], quad.uv[2], t1);
        s.uv[3] = lerp(quad.uv[3], quad.uv[2], t0);
        for (int k = 0; k < 4; ++k) s.corners[k] = project(c[k]);
        backend.drawQuad(textureHandle, s);
    }
}

}  // namespace engine
