#pragma once
// An axis-aligned quad in design units (y up) with the whole texture on it,
// for the rasteriser's tests.
#include "backend/SoftwareRasterizer.h"

namespace engine {

inline Quad rectQuad(float x, float y, float w, float h, Color color = Color::white()) {
    Quad q;
    q.corners[0] = {x, y};
    q.corners[1] = {x + w, y};
    q.corners[2] = {x + w, y + h};
    q.corners[3] = {x, y + h};
    // (0, 0) is the image's top-left: the bottom corners take v = 1.
    q.uv[0] = {0, 1};
    q.uv[1] = {1, 1};
    q.uv[2] = {1, 0};
    q.uv[3] = {0, 0};
    q.color = color;
    return q;
}

}  // namespace engine
