#pragma once
// A convex piece of a quad: its corners with their texture coordinates, cut
// by half-planes and drawn back as quads. The scene's quads are
// parallelograms, so texture coordinates are affine in position and cutting
// along the edges keeps them exact.
#include <cstdint>

#include "engine/Renderer.h"

namespace engine {

class ConvexPiece {
public:
    static constexpr int kMaxCorners = 12;  // a quad cut by four lines has at most eight

    explicit ConvexPiece(const Quad& quad);
    // Keeps the part where nx * x + ny * y <= c.
    void keepBelow(float nx, float ny, float c);
    // Mirrors the piece across the line nx * x + ny * y = c (n of length 1).
    void reflect(float nx, float ny, float c);
    bool empty() const { return count_ < 3; }
    // Draws the piece as a fan of quads (the last one a triangle with its
    // fourth corner repeated when the corner count is odd).
    void draw(Backend& backend, uint32_t textureHandle, Color color) const;

private:
    struct Corner {
        Vec2 p, uv;
    };
    Corner corners_[kMaxCorners];
    int count_ = 0;
};

}  // namespace engine
