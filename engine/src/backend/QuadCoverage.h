#pragma once
// Which framebuffer pixels a convex polygon (a quad, or one triangle of it)
// covers, row by row, and the affine map from pixels to texel positions over
// it. A pixel is covered when its centre is inside; a centre exactly on an
// edge belongs to one side only, so neighbouring tiles that share an edge
// never leave a gap nor blend it twice.
#include <cstdint>

namespace engine {

// A corner in framebuffer pixels (y down) with its texel position.
struct RasterVertex {
    float x, y, u, v;
};

// The texel position at a pixel centre: u = u0 + dudx * (x - x0) + dudy * (y - y0), likewise v.
struct TexelGradient {
    float u0 = 0, v0 = 0, x0 = 0, y0 = 0;
    float dudx = 0, dudy = 0, dvdx = 0, dvdy = 0;
    // False when the three corners are in a line (no map exists).
    bool set(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c);
    double u(double x, double y) const { return u0 + dudx * (x - x0) + dudy * (y - y0); }
    double v(double x, double y) const { return v0 + dvdx * (x - x0) + dvdy * (y - y0); }
};

class ConvexCoverage {
public:
    // The corners in order around the polygon (either winding); 3 or 4 of
    // them. False when the polygon is degenerate, not finite, or misses the
    // target of the given size entirely.
    bool set(const RasterVertex* corners, int count, int targetWidth, int targetHeight);
    int firstRow() const { return firstRow_; }
    int lastRow() const { return lastRow_; }
    // The covered pixels of a row as [first, last]; false when there are none.
    bool span(int row, int& first, int& last) const;

private:
    // One edge, evaluated from its lexicographically smaller end so that two
    // polygons sharing it compute exactly opposite values.
    struct Edge {
        float ax, ay, bx, by, sign;
        bool owns;  // a centre exactly on the edge counts as inside
        float value(float px, float py) const { return sign * ((bx - ax) * (py - ay) - (by - ay) * (px - ax)); }
        bool inside(float px, float py) const {
            const float w = value(px, py);
            return w > 0 || (w == 0 && owns);
        }
    };
    Edge edges_[4];
    int edgeCount_ = 0;
    int firstRow_ = 0, lastRow_ = -1;
    int minX_ = 0, maxX_ = -1;
};

}  // namespace engine
