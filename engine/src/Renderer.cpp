// Hands the quads of the scene to the backend, through a transition's effect when one is set.
#include "engine/Renderer.h"

#include "backend/Backend.h"

namespace engine {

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
    ++quadCount_;
    if (effect_)
        effect_->drawQuad(backend_, textureHandle, quad);
    else
        backend_.drawQuad(textureHandle, quad);
}

void Renderer::drawColorQuad(const Quad& quad) { drawTexturedQuad(0, quad); }

}  // namespace engine
