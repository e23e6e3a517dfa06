#include "ReferenceRasterizer.h"

#include <algorithm>
#include <cmath>

namespace rendertest {


namespace {

// Signed area test of point (px, py) against the directed edge a -> b.
float edgeFunction(float ax, float ay, float bx, float by, float px, float py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// Two quads that share an edge traverse it in opposite directions, so this
// half-open rule gives a pixel centre lying exactly on the edge to one of them:
// no gaps and no double blending between neighbouring tiles.
bool ownsEdgePixel(float dx, float dy) { return dy > 0 || (dy == 0 && dx < 0); }

uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

// The affine map from framebuffer pixels to texel positions over one triangle.
struct TexelGradient {
    float u0 = 0, v0 = 0, x0 = 0, y0 = 0;
    float dudx = 0, dudy = 0, dvdx = 0, dvdy = 0;

    bool set(float ax, float ay, float au, float av, float bx, float by, float bu, float bv, float cx,
             float cy, float cu, float cv) {
        float det = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay);
        if (std::fabs(det) < 1e-12f) return false;
        float inv = 1.0f / det;
        dudx = ((bu - au) * (cy - ay) - (cu - au) * (by - ay)) * inv;
        dudy = ((cu - au) * (bx - ax) - (bu - au) * (cx - ax)) * inv;
        dvdx = ((bv - av) * (cy - ay) - (cv - av) * (by - ay)) * inv;
        dvdy = ((cv - av) * (bx - ax) - (bv - av) * (cx - ax)) * inv;
        u0 = au;
        v0 = av;
        x0 = ax;
        y0 = ay;
        return true;
    }
    float u(float x, float y) const { return u0 + dudx * (x - x0) + dudy * (y - y0); }
    float v(float x, float y) const { return v0 + dvdx * (x - x0) + dvdy * (y - y0); }
};

}  // namespace

void ReferenceRasterizer::resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<std::size_t>(width_) * height_, Pixel{});
}

uint32_t ReferenceRasterizer::createTexture(const Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        return 0;
    }
    Texture texture;
    texture.width = image.width;
    texture.height = image.height;
    texture.texels.resize(static_cast<std::size_t>(image.width) * image.height);
    for (std::size_t i = 0; i < texture.texels.size(); ++i) {
        const uint8_t* s = &image.rgba[i * 4];
        unsigned a = s[3];
        texture.texels[i] = Pixel{static_cast<uint8_t>((s[0] * a + 127) / 255),
                                  static_cast<uint8_t>((s[1] * a + 127) / 255),
                                  static_cast<uint8_t>((s[2] * a + 127) / 255), s[3]};
    }
    uint32_t handle = nextHandle_++;
    if (nextHandle_ == 0) nextHandle_ = 1;
    textures_[handle] = std::move(texture);
    return handle;
}

void ReferenceRasterizer::destroyTexture(uint32_t handle) { textures_.erase(handle); }

void ReferenceRasterizer::clear(Color color) {
    unsigned a = color.a;
    Pixel p{static_cast<uint8_t>((color.r * a + 127) / 255), static_cast<uint8_t>((color.g * a + 127) / 255),
            static_cast<uint8_t>((color.b * a + 127) / 255), color.a};
    std::fill(pixels_.begin(), pixels_.end(), p);
}

void ReferenceRasterizer::drawQuad(uint32_t textureHandle, const Quad& quad) {
    const Texture* texture = nullptr;
    if (textureHandle != 0) {
        auto it = textures_.find(textureHandle);
        if (it == textures_.end()) return;
        texture = &it->second;
    }
    if (quad.color.a == 0 || width_ == 0 || height_ == 0) return;

    // Tint premultiplied by the opacity, as fractions.
    float alpha = quad.color.a / 255.0f;
    float tint[4] = {quad.color.r / 255.0f * alpha, quad.color.g / 255.0f * alpha,
                     quad.color.b / 255.0f * alpha, alpha};

    float texW = texture ? float(texture->width) : 1.0f;
    float texH = texture ? float(texture->height) : 1.0f;
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = Vertex{quad.corners[i].x, float(height_) - quad.corners[i].y, quad.uv[i].x * texW,
                      quad.uv[i].y * texH};
    }
    // The quad is convex (an affine image of a rectangle, or a perspective-like
    // quad of a transition); split along the diagonal 0-2 for the texel map.
    fillTriangle(v[0], v[1], v[2], texture, tint);
    fillTriangle(v[0], v[2], v[3], texture, tint);
}

void ReferenceRasterizer::fillTriangle(const Vertex& a, const Vertex& b, const Vertex& c,
                                      const Texture* texture, const float tint[4]) {
    float area = edgeFunction(a.x, a.y, b.x, b.y, c.x, c.y);
    if (std::fabs(area) < 1e-6f) return;
    // Normalise the winding so that inside means every edge function >= 0.
    const Vertex* p0 = &a;
    const Vertex* p1 = &b;
    const Vertex* p2 = &c;
    if (area < 0) std::swap(p1, p2);

    TexelGradient grad;
    if (!grad.set(p0->x, p0->y, p0->u, p0->v, p1->x, p1->y, p1->u, p1->v, p2->x, p2->y, p2->u, p2->v)) return;

    // Clamped as floats first: a quad flung far off screen (or a broken
    // transform's NaN) must not overflow the integer conversion.
    auto span = [](float lo, float hi, int limit, int& first, int& last) {
        if (!std::isfinite(lo) || !std::isfinite(hi)) return false;
        first = int(std::floor(std::clamp(lo, 0.0f, float(limit))));
        last = int(std::ceil(std::clamp(hi, -1.0f, float(limit - 1))));
        return first <= last;
    };
    int minX, maxX, minY, maxY;
    if (!span(std::min({p0->x, p1->x, p2->x}), std::max({p0->x, p1->x, p2->x}), width_, minX, maxX) ||
        !span(std::min({p0->y, p1->y, p2->y}), std::max({p0->y, p1->y, p2->y}), height_, minY, maxY)) {
        return;
    }

    // Each edge is evaluated from its lexicographically smaller end, so the
    // two triangles (or quads) sharing it compute exactly opposite values.
    struct Edge {
        float ax, ay, bx, by, sign;
        bool owns;
    } edges[3];
    const Vertex* ends[3][2] = {{p0, p1}, {p1, p2}, {p2, p0}};
    for (int e = 0; e < 3; ++e) {
        const Vertex* s = ends[e][0];
        const Vertex* t = ends[e][1];
        bool swapped = t->x < s->x || (t->x == s->x && t->y < s->y);
        if (swapped) std::swap(s, t);
        edges[e] = Edge{s->x, s->y, t->x, t->y, swapped ? -1.0f : 1.0f,
                        ownsEdgePixel(ends[e][1]->x - ends[e][0]->x, ends[e][1]->y - ends[e][0]->y)};
    }

    float src[4];
    for (int y = minY; y <= maxY; ++y) {
        float py = y + 0.5f;
        Pixel* row = &pixels_[static_cast<std::size_t>(y) * width_];
        for (int x = minX; x <= maxX; ++x) {
            float px = x + 0.5f;
            bool inside = true;
            for (int e = 0; e < 3 && inside; ++e) {
                const Edge& g = edges[e];
                float w = g.sign * edgeFunction(g.ax, g.ay, g.bx, g.by, px, py);
                inside = w > 0 || (w == 0 && g.owns);
            }
            if (!inside) continue;
            if (texture) {
                // The tint is premultiplied, so one product per channel tints
                // the colour and applies the opacity at once.
                float texel[4];
                sampleBilinear(*texture, grad.u(px, py), grad.v(px, py), texel);
                for (int k = 0; k < 4; ++k) src[k] = texel[k] * tint[k];
            } else {
                for (int k = 0; k < 4; ++k) src[k] = tint[k];
            }
            blendPixel(row[x], src);
        }
    }
}

void ReferenceRasterizer::sampleBilinear(const Texture& texture, float u, float v, float out[4]) const {
    // Texel centres sit at half-integer positions; clamp to the edge texels.
    float fx = std::clamp(u - 0.5f, 0.0f, float(texture.width - 1));
    float fy = std::clamp(v - 0.5f, 0.0f, float(texture.height - 1));
    int x0 = int(fx), y0 = int(fy);
    int x1 = std::min(x0 + 1, texture.width - 1), y1 = std::min(y0 + 1, texture.height - 1);
    float tx = fx - x0, ty = fy - y0;
    const Pixel& p00 = texture.texels[static_cast<std::size_t>(y0) * texture.width + x0];
    const Pixel& p10 = texture.texels[static_cast<std::size_t>(y0) * texture.width + x1];
    const Pixel& p01 = texture.texels[static_cast<std::size_t>(y1) * texture.width + x0];
    const Pixel& p11 = texture.texels[static_cast<std::size_t>(y1) * texture.width + x1];
    float w00 = (1 - tx) * (1 - ty), w10 = tx * (1 - ty), w01 = (1 - tx) * ty, w11 = tx * ty;
    out[0] = (p00.r * w00 + p10.r * w10 + p01.r * w01 + p11.r * w11) / 255.0f;
    out[1] = (p00.g * w00 + p10.g * w10 + p01.g * w01 + p11.g * w11) / 255.0f;
    out[2] = (p00.b * w00 + p10.b * w10 + p01.b * w01 + p11.b * w11) / 255.0f;
    out[3] = (p00.a * w00 + p10.a * w10 + p01.a * w01 + p11.a * w11) / 255.0f;
}

void ReferenceRasterizer::blendPixel(Pixel& dst, const float src[4]) const {
    float keep = blend_ == BlendMode::Additive ? 1.0f : 1.0f - src[3];
    dst.r = toByte(src[0] * 255.0f + dst.r * keep);
    dst.g = toByte(src[1] * 255.0f + dst.g * keep);
    dst.b = toByte(src[2] * 255.0f + dst.b * keep);
    dst.a = toByte(src[3] * 255.0f + dst.a * (1.0f - src[3]));
}

void ReferenceRasterizer::read(Image& out) const {
    out.width = width_;
    out.height = height_;
    out.rgba.resize(pixels_.size() * 4);
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const Pixel& p = pixels_[i];
        uint8_t* d = &out.rgba[i * 4];
        if (p.a == 0) {
            d[0] = d[1] = d[2] = d[3] = 0;
            continue;
        }
        d[0] = static_cast<uint8_t>(std::min(255u, (p.r * 255u + p.a / 2) / p.a));
        d[1] = static_cast<uint8_t>(std::min(255u, (p.g * 255u + p.a / 2) / p.a));
        d[2] = static_cast<uint8_t>(std::min(255u, (p.b * 255u + p.a / 2) / p.a));
        d[3] = p.a;
    }
}

}  // namespace rendertest
