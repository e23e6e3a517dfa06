#pragma once
// A page folded over along a straight line, as a corner of paper is turned:
// the part of the scene before the fold lies flat, the part beyond it is
// mirrored over the fold and shows the back of the page.
#include "engine/Renderer.h"

namespace engine {

class PageFoldEffect : public QuadEffect {
public:
    enum class Part { Front, Flap };
    // The fold is the line n . p = c (n of length 1); the flap is where n . p > c.
    void set(Vec2 normal, float c, Part part);
    void drawQuad(Backend& backend, uint32_t textureHandle, const Quad& quad) override;
    // The back of the paper over the flap, then a soft shadow that the lifted
    // page casts on what it uncovers. Drawn after the page's both parts.
    void drawPaperBack(Backend& backend, Size window) const;

private:
    Vec2 n_{1, 0};
    float c_ = 0;
    Part part_ = Part::Front;
};

}  // namespace engine
