#include "rules/CatPlacement.h"

#include <algorithm>

namespace board {

namespace {

// Past the window's right edge at the standard place.
constexpr float kBeyondEdge = 30;
// However narrow the window, the cat keeps at least this share of its size.
constexpr float kSmallestShare = 0.5f;
// Moving or shrinking the cat moves its face up or down, past other parts of
// the frame; a few rounds settle it.
constexpr int kRounds = 4;

// The rightmost edge of the frame's pieces that reach the face's height and
// start left of its right edge: the face must lie right of it. Nothing to
// clear gives the window's left edge.
float frameEdgeBeside(const engine::Rect& face, const std::vector<engine::Rect>& frame) {
    float edge = 0;
    for (const engine::Rect& piece : frame) {
        const bool sameHeight = piece.minY() < face.maxY() && face.minY() < piece.maxY();
        if (sameHeight && piece.minX() < face.maxX()) edge = std::max(edge, piece.maxX());
    }
    return edge;
}

CatPlacement standingAt(float scale, engine::Size picture, float faceLeft) {
    // The cat stands on the ground with its face's left edge at faceLeft.
    const float width = picture.width * scale;
    const float height = picture.height * scale;
    return {scale, {faceLeft - kCatFace.left * width + width / 2, height / 2}};
}

}  // namespace

engine::Rect catFaceBox(engine::Size picture, const CatPlacement& placement) {
    const float width = picture.width * placement.scale;
    const float height = picture.height * placement.scale;
    const float left = placement.position.x - width / 2;
    const float bottom = placement.position.y - height / 2;
    return {left + kCatFace.left * width, bottom + kCatFace.bottom * height,
            (kCatFace.right - kCatFace.left) * width, (kCatFace.top - kCatFace.bottom) * height};
}

CatPlacement placeCatAtCorner(float W, float layoutHeight, engine::Size picture,
                              const std::vector<engine::Rect>& frame) {
    if (picture.width <= 0 || picture.height <= 0) return {};
    const float standard = float(double(layoutHeight) * 0.8 / picture.height);
    const float width = picture.width * standard;
    CatPlacement cat{standard, {W - width / 2 + kBeyondEdge, picture.height * standard / 2}};

    for (int round = 0; round < kRounds; ++round) {
        const engine::Rect face = catFaceBox(picture, cat);
        const float edge = frameEdgeBeside(face, frame);
        if (edge <= face.minX() + 0.01f) return cat;
        // Out to the right until the face clears the frame, or smaller still
        // where the face would then leave the window.
        const float faceWidthPerScale = (kCatFace.right - kCatFace.left) * picture.width;
        const float fits = (W - edge) / faceWidthPerScale;
        const float scale = std::max(std::min(cat.scale, fits), standard * kSmallestShare);
        cat = standingAt(scale, picture, edge);
    }
    return cat;
}

}  // namespace board
