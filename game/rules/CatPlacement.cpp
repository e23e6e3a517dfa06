#include "rules/CatPlacement.h"

#include <algorithm>

namespace board {

namespace {

// Past the window's right edge at the standard place.
constexpr float kBeyondEdge = 30;
// However narrow the window, the cat keeps at least this share of its size,
// or is left out.
constexpr float kSmallestShare = 0.4f;
// Sizes tried from the standard one down to the smallest share.
constexpr int kSizeSteps = 120;
// Moving the cat to the right brings other pieces into its way; a few rounds settle it.
constexpr int kRounds = 4;
const CatPlacement kLeftOut{false, 0, {}};

engine::Rect partBox(engine::Size picture, const CatPlacement& placement, const PictureFraction& part) {
    const float width = picture.width * placement.scale;
    const float height = picture.height * placement.scale;
    const float left = placement.position.x - width / 2;
    const float bottom = placement.position.y - height / 2;
    return {left + part.left * width, bottom + part.bottom * height, (part.right - part.left) * width,
            (part.top - part.bottom) * height};
}

bool overlaps(const engine::Rect& a, const engine::Rect& b, float gap) {
    return a.minX() < b.maxX() + gap && b.minX() < a.maxX() + gap && a.minY() < b.maxY() + gap &&
           b.minY() < a.maxY() + gap;
}

bool clearOf(const engine::Rect& figure, const std::vector<engine::Rect>& board, float margin) {
    return std::none_of(board.begin(), board.end(),
                        [&](const engine::Rect& piece) { return overlaps(figure, piece, margin); });
}

// The cat at `scale`, standing on the ground at its standard place or, where
// something is in its way, just right of the rightmost piece in the way;
// moved in where its face would leave the window (a small window, whose
// 30 pixels beyond the edge are a larger share of the cat). Not shown where
// no such place is clear.
CatPlacement standClear(float W, float scale, engine::Size picture, const std::vector<engine::Rect>& board,
                        float margin) {
    const float width = picture.width * scale;
    const float height = picture.height * scale;
    CatPlacement cat{true, scale, {W - width / 2 + kBeyondEdge, height / 2}};
    for (int round = 0; round < kRounds; ++round) {
        const engine::Rect figure = catFigureBox(picture, cat);
        float edge = -1;
        for (const engine::Rect& piece : board)
            if (overlaps(figure, piece, margin)) edge = std::max(edge, piece.maxX());
        if (edge < 0) break;
        // The figure's left edge a margin right of the piece.
        cat.position.x = edge + margin - kCatFigure.left * width + width / 2;
    }
    const float faceInside = W - margin - (kCatFace.right - 0.5f) * width;
    if (cat.position.x > faceInside) cat.position.x = faceInside;
    return clearOf(catFigureBox(picture, cat), board, margin) ? cat : kLeftOut;
}

}  // namespace

engine::Rect catFaceBox(engine::Size picture, const CatPlacement& placement) {
    return partBox(picture, placement, kCatFace);
}

engine::Rect catFigureBox(engine::Size picture, const CatPlacement& placement) {
    return partBox(picture, placement, kCatFigure);
}

CatPlacement placeCatAtCorner(float W, float layoutHeight, engine::Size picture,
                              const std::vector<engine::Rect>& board, float margin) {
    if (picture.width <= 0 || picture.height <= 0) return kLeftOut;
    const float standard = float(double(layoutHeight) * 0.8 / picture.height);
    // The largest size, from the standard one down, that finds a clear place.
    for (int step = 0; step <= kSizeSteps; ++step) {
        const float scale = standard * (1 - (1 - kSmallestShare) * float(step) / kSizeSteps);
        const CatPlacement cat = standClear(W, scale, picture, board, margin);
        if (cat.shown) return cat;
    }
    return kLeftOut;
}

}  // namespace board
