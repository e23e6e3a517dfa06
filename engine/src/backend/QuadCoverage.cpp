#include "backend/QuadCoverage.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Twice the signed area of the polygon, summed over the fan of triangles from
// the first corner (for a triangle, exactly the usual edge function).
float signedArea(const RasterVertex* c, int count) {
    float area = 0;
    for (int i = 1; i + 1 < count; ++i)
        area += (c[i].x - c[0].x) * (c[i + 1].y - c[0].y) - (c[i].y - c[0].y) * (c[i + 1].x - c[0].x);
    return area;
}

// Two polygons that share an edge traverse it in opposite directions, so this
// half-open rule gives a pixel centre lying exactly on the edge to one of them.
bool ownsEdgePixel(float dx, float dy) { return dy > 0 || (dy == 0 && dx < 0); }

// The pixels [first, last] of a bounding interval, clamped as floats first: a
// quad flung far off screen must not overflow the integer conversion.
bool pixelRange(float lo, float hi, int limit, int& first, int& last) {
    first = int(std::floor(std::clamp(lo, 0.0f, float(limit))));
    last = int(std::ceil(std::clamp(hi, -1.0f, float(limit - 1))));
    return first <= last;
}

}  // namespace

bool TexelGradient::set(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c) {
    const float det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (std::fabs(det) < 1e-12f) return false;
    const float inv = 1.0f / det;
    dudx = ((b.u - a.u) * (c.y - a.y) - (c.u - a.u) * (b.y - a.y)) * inv;
    dudy = ((c.u - a.u) * (b.x - a.x) - (b.u - a.u) * (c.x - a.x)) * inv;
    dvdx = ((b.v - a.v) * (c.y - a.y) - (c.v - a.v) * (b.y - a.y)) * inv;
    dvdy = ((c.v - a.v) * (b.x - a.x) - (b.v - a.v) * (c.x - a.x)) * inv;
    u0 = a.u;
    v0 = a.v;
    x0 = a.x;
    y0 = a.y;
    return true;
}

bool ConvexCoverage::set(const RasterVertex* corners, int count, int targetWidth, int targetHeight) {
    edgeCount_ = 0;
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(corners[i].x) || !std::isfinite(corners[i].y)) return false;
        minX = std::min(minX, corners[i].x);
        maxX = std::max(maxX, corners[i].x);
        minY = std::min(minY, corners[i].y);
        maxY = std::max(maxY, corners[i].y);
    }
    const float area = signedArea(corners, count);
    if (!(std::fabs(area) >= 1e-6f)) return false;
    if (!pixelRange(minX, maxX, targetWidth, minX_, maxX_) || !pixelRange(minY, maxY, targetHeight, firstRow_, lastRow_))
        return false;

    // Walk the corners so that inside means every edge value >= 0.
    for (int e = 0; e < count; ++e) {
        const int from = area > 0 ? e : (count - e) % count;
        const int to = area > 0 ? (e + 1) % count : (count - e - 1) % count;
        const RasterVertex* s = &corners[from];
        const RasterVertex* t = &corners[to];
        const bool owns = ownsEdgePixel(t->x - s->x, t->y - s->y);
        const bool swapped = t->x < s->x || (t->x == s->x && t->y < s->y);
        if (swapped) std::swap(s, t);
        edges_[edgeCount_++] = Edge{s->x, s->y, t->x, t->y, swapped ? -1.0f : 1.0f, owns};
    }
    return true;
}

bool ConvexCoverage::span(int row, int& first, int& last) const {
    const float py = float(row) + 0.5f;
    first = minX_;
    last = maxX_;
    auto inside = [&](const Edge& edge, int x) { return edge.inside(float(x) + 0.5f, py); };
    for (int e = 0; e < edgeCount_; ++e) {
        const Edge& edge = edges_[e];
        // The edge value is a monotonic function of x along the row: estimate
        // where it crosses zero, then settle the exact pixel with the same
        // test a per-pixel walk would make.
        const float slope = -edge.sign * (edge.by - edge.ay);
        if (slope == 0) {
            if (!inside(edge, first)) return false;
            continue;
        }
        const double offset = double(edge.sign) * (edge.bx - edge.ax) * (py - edge.ay);
        const double crossing = std::clamp(double(edge.ax) - offset / slope - 0.5, double(minX_) - 2, double(maxX_) + 2);
        if (slope > 0) {
            int x = std::max(first, int(std::ceil(crossing)));
            while (x > first && inside(edge, x - 1)) --x;
            while (x <= last && !inside(edge, x)) ++x;
            first = x;
        } else {
            int x = std::min(last, int(std::floor(crossing)));
            while (x < last && inside(edge, x + 1)) ++x;
            while (x >= first && !inside(edge, x)) --x;
            last = x;
        }
        if (first > last) return false;
    }
    return true;
}

}  // namespace engine
