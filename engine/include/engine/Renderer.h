#pragma once
// What nodes draw with: textured and plain quads in design units, already
// transformed to the scene's coordinates. The renderer maps design units to
// the view (letterboxed when the window was resized) and hands quads to the
// backend.
#include <cstdint>

#include "engine/Types.h"

namespace engine {

class Backend;

struct Quad {
    Vec2 corners[4];  // bottom-left, bottom-right, top-right, top-left (design units)
    Vec2 uv[4];       // texture coordinates 0..1, same corner order
    Color color;      // tint and opacity
};

class Renderer {
public:
    explicit Renderer(Backend& backend) : backend_(backend) {}
    void drawTexturedQuad(uint32_t textureHandle, const Quad& quad);
    void drawColorQuad(const Quad& quad);
    Backend& backend() { return backend_; }

private:
    Backend& backend_;
};

}  // namespace engine
