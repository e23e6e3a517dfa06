/*
 * Cuts a quad by half-planes, mirrors it and draws what is left. Each keepBelow() works on the
 * corners the previous call left, and a piece cut away completely ends with fewer than three
 * corners and draws nothing.
 */
#include "scene/ConvexPiece.h"

#include <algorithm>

#include "backend/Backend.h"

namespace engine {

namespace {
Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
}  // namespace

ConvexPiece::ConvexPiece(const Quad& quad) : count_(4) {
    for (int k = 0; k < 4; ++k) corners_[k] = Corner{quad.corners[k], quad.uv[k]};
}

void ConvexPiece::keepBelow(float nx, float ny, float c) {
    // Sutherland-Hodgman against one line.
    Corner out[kMaxCorners];
    int m = 0;
    // One pass can write two corners, the kept one and a crossing, so room for both is required
    // first.
    for (int i = 0; i < count_ && m + 2 <= kMaxCorners; ++i) {
        const Corner& a = corners_[i];
        const Corner& b = corners_[(i + 1) % count_];
        const float da = nx * a.p.x + ny * a.p.y - c, db = nx * b.p.x + ny * b.p.y - c;
        if (da <= 0) out[m++] = a;
        if ((da <= 0) != (db <= 0)) {
            // The signs differ here, so the divisor is never zero. Distances -1 and 3 give t =
            // 0.25, a quarter of the way from a to b.
            const float t = da / (da - db);
            out[m++] = Corner{lerp(a.p, b.p, t), lerp(a.uv, b.uv, t)};
        }
    }
    std::copy(out, out + m, corners_);
    count_ = m;
}

void ConvexPiece::reflect(float nx, float ny, float c) {
    for (int i = 0; i < count_; ++i) {
        Vec2& p = corners_[i].p;
        // With the line x = 5, a point at x = 7 has d = 2 and lands on x = 3.
        const float d = nx * p.x + ny * p.y - c;
        p = Vec2(p.x - 2 * d * nx, p.y - 2 * d * ny);
    }
    // A mirror turns the corner order around; restore it for the backend.
    std::reverse(corners_, corners_ + count_);
}

void ConvexPiece::draw(Backend& backend, uint32_t textureHandle, Color color) const {
    if (empty()) return;
    // Five corners give the quads 0-1-2-3 and 0-3-4-4; three give 0-1-2-2.
    for (int i = 1; i + 1 < count_; i += 2) {
        const int j = std::min(i + 2, count_ - 1);
        const Corner* v[4] = {&corners_[0], &corners_[i], &corners_[i + 1], &corners_[j]};
        Quad piece;
        piece.color = color;
        for (int k = 0; k < 4; ++k) {
            piece.corners[k] = v[k]->p;
            piece.uv[k] = v[k]->uv;
        }
        backend.drawQuad(textureHandle, piece);
    }
}

}  // namespace engine
