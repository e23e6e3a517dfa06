#pragma once
// What nodes draw with: textured and plain quads in design units, already
// transformed to the scene's coordinates. The renderer hands them to the
// backend (through a transition's effect while one draws); the backend maps
// design units to the view, letterboxed when the window was resized.
#include <cstdint>

#include "engine/Types.h"

namespace engine {

class Backend;

struct Quad {
    Vec2 corners[4];  // bottom-left, bottom-right, top-right, top-left (design units)
    Vec2 uv[4];       // texture coordinates 0..1, (0, 0) = the image's top-left; same corner order
    Color color;      // tint and opacity
};

// The quad of a local rectangle under a transform, uv spanning the given texture rectangle
// (u0, v0 = top-left; u1, v1 = bottom-right).
Quad makeQuad(const Affine& toWorld, const Rect& local, float u0, float v0, float u1, float v1, Color color);

// Reshapes the quads of a whole scene while a transition draws it (perspective,
// clipping to tiles). It draws the changed quads itself.
class QuadEffect {
public:
    virtual ~QuadEffect() = default;
    virtual void drawQuad(Backend& backend, uint32_t textureHandle, const Quad& quad) = 0;
};

class Renderer {
public:
    explicit Renderer(Backend& backend) : backend_(backend) {}
    void drawTexturedQuad(uint32_t textureHandle, const Quad& quad);
    void drawColorQuad(const Quad& quad);
    Backend& backend() { return backend_; }

    // Null for none. Set by the Director while a transition draws.
    void setEffect(QuadEffect* effect) { effect_ = effect; }
    // Quads handed on since the counter was last reset (tests, statistics).
    uint64_t quadCount() const { return quadCount_; }
    void resetQuadCount() { quadCount_ = 0; }

private:
    Backend& backend_;
    QuadEffect* effect_ = nullptr;
    uint64_t quadCount_ = 0;
};

}  // namespace engine
