#include "scene/TileClipEffect.h"

#include <algorithm>
#include <cmath>

#include "backend/Backend.h"

namespace engine {

namespace {
Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
}  // namespace

void TileClipEffect::setGrid(int columns, int rows, Size window) {
    columns_ = std::max(1, columns);
    rows_ = std::max(1, rows);
    tileW_ = window.width / float(columns_);
    tileH_ = window.height / float(rows_);
    on_.assign(std::size_t(columns_ * rows_), 1);
}

namespace {
struct ClipVertex {
    Vec2 p, uv;
};

// Sutherland-Hodgman against one edge: keeps the side where inside(v) holds.
// The quads of the scene are parallelograms, so uv is affine in position and
// interpolating along the edges is exact.
template <typename Inside, typename Cross>
int clipAgainst(const ClipVertex* in, int n, ClipVertex* out, Inside inside, Cross cross) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const ClipVertex& a = in[i];
        const ClipVertex& b = in[(i + 1) % n];
        const bool ia = inside(a.p), ib = inside(b.p);
        if (ia) out[m++] = a;
        if (ia != ib) {
            const float t = cross(a.p, b.p);
            out[m++] = ClipVertex{lerp(a.p, b.p, t), lerp(a.uv, b.uv, t)};
        }
    }
    return m;
}
}  // namespace

void TileClipEffect::drawQuad(Backend& backend, uint32_t textureHandle, const Quad& quad) {
    float minX = quad.corners[0].x, maxX = minX, minY = quad.corners[0].y, maxY = minY;
    for (const Vec2& c : quad.corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    const int c0 = std::max(0, int(std::floor(minX / tileW_))), c1 = std::min(columns_ - 1, int(std::floor(maxX / tileW_)));
    const int r0 = std::max(0, int(std::floor(minY / tileH_))), r1 = std::min(rows_ - 1, int(std::floor(maxY / tileH_)));
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            if (!on_[std::size_t(r * columns_ + c)]) continue;
            const float x0 = c * tileW_, x1 = x0 + tileW_, y0 = r * tileH_, y1 = y0 + tileH_;
            ClipVertex a[12], b[12];
            for (int k = 0; k < 4; ++k) a[k] = ClipVertex{quad.corners[k], quad.uv[k]};
            int n = 4;
            n = clipAgainst(a, n, b, [&](Vec2 p) { return p.x >= x0; }, [&](Vec2 p, Vec2 q) { return (x0 - p.x) / (q.x - p.x); });
            n = clipAgainst(b, n, a, [&](Vec2 p) { return p.x <= x1; }, [&](Vec2 p, Vec2 q) { return (x1 - p.x) / (q.x - p.x); });
            n = clipAgainst(a, n, b, [&](Vec2 p) { return p.y >= y0; }, [&](Vec2 p, Vec2 q) { return (y0 - p.y) / (q.y - p.y); });
            n = clipAgainst(b, n, a, [&](Vec2 p) { return p.y <= y1; }, [&](Vec2 p, Vec2 q) { return (y1 - p.y) / (q.y - p.y); });
            if (n < 3) continue;
            // The clipped piece is convex: a fan of quads, the last one a triangle
            // (its fourth corner repeats the third) when the count is even.
            for (int i = 1; i + 1 < n; i += 2) {
                const int j = std::min(i + 2, n - 1);
                const ClipVertex* v[4] = {&a[0], &a[i], &a[i + 1], &a[j]};
                Quad piece;
                piece.color = quad.color;
                for (int k = 0; k < 4; ++k) {
                    piece.corners[k] = v[k]->p;
                    piece.uv[k] = v[k]->uv;
                }
                backend.drawQuad(textureHandle, piece);
            }
        }
}

}  // namespace engine
