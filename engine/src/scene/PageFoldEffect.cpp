/*
 * Draws quads as they look on a page folded along a line: the near part is clipped, the far part
 * clipped and mirrored. The fold and the part come from the last set(), so each part needs its own
 * set() and its own pass over the scene, with drawPaperBack() after both.
 */
#include "scene/PageFoldEffect.h"

#include "backend/Backend.h"
#include "scene/ConvexPiece.h"

namespace engine {

namespace {
constexpr Color kPaperBack(250, 246, 236, 225);  // lets the mirrored print show through faintly

Quad windowQuad(Size window) {
    return makeQuad(Affine{}, Rect(0, 0, window.width, window.height), 0, 0, 1, 1, Color::white());
}
}  // namespace

void PageFoldEffect::set(Vec2 normal, float c, Part part) {
    n_ = normal;
    c_ = c;
    part_ = part;
}

void PageFoldEffect::drawQuad(Backend& backend, uint32_t textureHandle, const Quad& quad) {
    ConvexPiece piece(quad);
    if (part_ == Part::Front) {
        piece.keepBelow(n_.x, n_.y, c_);
        piece.draw(backend, textureHandle, quad.color);
        return;
    }
    // Negating both sides turns "at most c" into "at least c", which keeps the part beyond the
    // fold.
    piece.keepBelow(-n_.x, -n_.y, -c_);
    piece.reflect(n_.x, n_.y, c_);
    piece.draw(backend, textureHandle, quad.color);
}

void PageFoldEffect::drawPaperBack(Backend& backend, Size window) const {
    ConvexPiece back(windowQuad(window));
    back.keepBelow(-n_.x, -n_.y, -c_);
    back.reflect(n_.x, n_.y, c_);
    back.draw(backend, 0, kPaperBack);
    // The shadow: bands along the fold on the uncovered side, fading outwards.
    const float width = window.height * 0.06f;
    const uint8_t alpha[3] = {70, 45, 20};
    for (int i = 0; i < 3; ++i) {
        ConvexPiece band(windowQuad(window));
        // Two opposite cuts leave one strip. At a window height of 600 the shadow is 36 wide, and
        // its first band covers c to c + 12.
        band.keepBelow(-n_.x, -n_.y, -(c_ + width * float(i) / 3));
        band.keepBelow(n_.x, n_.y, c_ + width * float(i + 1) / 3);
        band.draw(backend, 0, Color(0, 0, 0, alpha[i]));
    }
}

}  // namespace engine
