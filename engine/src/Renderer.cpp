// Hands the quads of the scene to the backend, through a transition's effect when one is set.
#include "engine/Renderer.h"

#include <cmath>

#include "backend/Backend.h"

namespace engine {

namespace {

// Far beyond any screen (the largest view is 16384 units wide): a corner or
// texture coordinate out there, or one that is no number at all, comes from
// a broken transform or file and would overflow the rasteriser's arithmetic.
constexpr float kFarthestCoordinate = 1e6f;

bool isDrawable(const Vec2& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) <= kFarthestCoordinate &&
           std::fabs(p.y) <= kFarthestCoordinate;
}

bool isDrawable(const Quad& quad) {
    for (int i = 0; i < 4; ++i)
        if (!isDrawable(quad.corners[i]) || !isDrawable(quad.uv[i])) return false;
    return true;
}

}  // namespace

Quad makeQuad(const Affine& toWorld, const Rect& local, float u0, float v0, float u1, float v1, Color color) {
    Quad q;
    q.corners[0] = toWorld.apply({local.minX(), local.minY()});
    q.corners[1] = toWorld.apply({local.maxX(), local.minY()});
    q.corners[2] = toWorld.apply({local.maxX(), local.maxY()});
    q.corners[3] = toWorld.apply({local.minX(), local.maxY()});
    q.uv[0] = {u0, v1};
    q.uv[1] = {u1, v1};
    q.uv[2] = {u1, v0};
    q.uv[3] = {u0, v0};
    q.color = color;
    return q;
}

void Renderer::drawTexturedQuad(uint32_t textureHandle, const Quad& quad) {
    if (quad.color.a == 0) return;  // fully transparent: nothing to see
    if (!isDrawable(quad)) return;
    ++quadCount_;
    if (effect_)
        effect_->drawQuad(backend_, textureHandle, quad);
    else
        backend_.drawQuad(textureHandle, quad);
}

void Renderer::drawColorQuad(const Quad& quad) { drawTexturedQuad(0, quad); }

}  // namespace engine
