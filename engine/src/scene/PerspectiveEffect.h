#pragma once
// Turns a whole scene about a vertical axis in space and projects it back with
// perspective (flip, page turn). Quads are cut into strips so the picture
// bends smoothly even where the backend maps textures affinely.
#include "engine/Renderer.h"

namespace engine {

class PerspectiveEffect : public QuadEffect {
public:
    // angle in radians; positive turns the part right of the axis away from the viewer.
    // A turned surface catches less light: colours darken towards edge-on.
    void set(float axisX, float centreY, float angle, float eyeDistance);
    void drawQuad(Backend& backend, uint32_t textureHandle, const Quad& quad) override;

private:
    Vec2 project(Vec2 p) const;
    float axisX_ = 0, centreY_ = 0, cos_ = 1, sin_ = 0, eye_ = 1000, light_ = 1;
};

}  // namespace engine
