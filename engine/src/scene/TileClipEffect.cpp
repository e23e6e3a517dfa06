/*
 * Cuts a quad into one piece per lit tile under its bounding box. setGrid must run before
 * drawQuad, which indexes on_ unchecked; between the two, the caller switches tiles through
 * tilesOn().
 */
#include "scene/TileClipEffect.h"

#include <algorithm>
#include <cmath>

#include "scene/ConvexPiece.h"

namespace engine {

void TileClipEffect::setGrid(int columns, int rows, Size window) {
    columns_ = std::max(1, columns);
    rows_ = std::max(1, rows);
    tileW_ = window.width / float(columns_);
    tileH_ = window.height / float(rows_);
    // Lights every tile, so a new grid forgets earlier switches.
    on_.assign(std::size_t(columns_) * std::size_t(rows_), 1);
}

void TileClipEffect::drawQuad(Backend& backend, uint32_t textureHandle, const Quad& quad) {
    float minX = quad.corners[0].x, maxX = minX, minY = quad.corners[0].y, maxY = minY;
    for (const Vec2& c : quad.corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // Clamped to the grid: with tiles 50 wide, x from -20 to 120 gives columns 0 to 2, while a
    // quad wholly left of the window gives c1 = -1 and draws nothing.
    const int c0 = std::max(0, int(std::floor(minX / tileW_))), c1 = std::min(columns_ - 1, int(std::floor(maxX / tileW_)));
    const int r0 = std::max(0, int(std::floor(minY / tileH_))), r1 = std::min(rows_ - 1, int(std::floor(maxY / tileH_)));
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            if (!on_[std::size_t(r) * std::size_t(columns_) + std::size_t(c)]) continue;
            const float x0 = c * tileW_, x1 = x0 + tileW_, y0 = r * tileH_, y1 = y0 + tileH_;
            ConvexPiece piece(quad);
            // Lower bounds go in negated: x >= x0 is -x <= -x0.
            piece.keepBelow(-1, 0, -x0);
            piece.keepBelow(1, 0, x1);
            piece.keepBelow(0, -1, -y0);
            piece.keepBelow(0, 1, y1);
            piece.draw(backend, textureHandle, quad.color);
        }
}

}  // namespace engine
