// Affine transforms of the scene graph.
#include "engine/Types.h"

#include <algorithm>

namespace engine {

// Applies this transform first and p second, so order matters: scaling by 2, then moving by 10
// takes x = 3 to 16; the reverse gives 26.
Affine Affine::then(const Affine& p) const {
    Affine r;
    r.a = p.a * a + p.c * b;
    r.b = p.b * a + p.d * b;
    r.c = p.a * c + p.c * d;
    r.d = p.b * c + p.d * d;
    r.tx = p.a * tx + p.c * ty + p.tx;
    r.ty = p.b * tx + p.d * ty + p.ty;
    return r;
}

Affine Affine::inverse() const {
    const float det = a * d - b * c;
    if (det == 0) return Affine{};  // a collapsed node (scale 0): nothing maps back; identity is harmless
    const float inv = 1.0f / det;
    Affine r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // The old translation goes through the inverted matrix, negated: a = d = 2, b = c = 0, tx = 10
    // gives -20 / 4 = -5.
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

Rect Affine::applyToRect(const Rect& rect) const {
    // Under rotation any corner can become an extreme, so all four are mapped and the upright box
    // around them is returned.
    const Vec2 p[4] = {apply({rect.minX(), rect.minY()}), apply({rect.maxX(), rect.minY()}),
                       apply({rect.maxX(), rect.maxY()}), apply({rect.minX(), rect.maxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine
