#pragma once
// The software rasteriser as it was before it drew rows of covered pixels
// with integer arithmetic: an edge test per pixel over each triangle's
// bounding box, float bilinear sampling and float blending. Kept, slow and
// plain, as the reference the game's screenshots are compared against.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "backend/Backend.h"

namespace rendertest {

using engine::BlendMode;
using engine::Color;
using engine::Image;
using engine::Quad;

class ReferenceRasterizer {
public:
    // Resizes the framebuffer and clears it to transparent black.
    void resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    uint32_t createTexture(const Image& image);  // 0 when the image is empty or malformed
    void destroyTexture(uint32_t handle);
    bool hasTexture(uint32_t handle) const { return textures_.count(handle) != 0; }
    std::size_t textureCount() const { return textures_.size(); }

    void setBlendMode(BlendMode mode) { blend_ = mode; }
    void clear(Color color);
    // Handle 0 draws a plain colour quad; an unknown handle draws nothing.
    void drawQuad(uint32_t textureHandle, const Quad& quad);

    // The framebuffer as straight (not premultiplied) RGBA, top row first.
    void read(Image& out) const;

private:
    // Premultiplied RGBA, 8 bits per channel. Premultiplied texels keep
    // bilinear sampling free of dark fringes around transparent edges.
    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;
    };
    struct Texture {
        int width = 0, height = 0;
        std::vector<Pixel> texels;
    };
    // One corner of a triangle in framebuffer pixels (y down) with its texel position.
    struct Vertex {
        float x, y, u, v;
    };

    void fillTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Texture* texture,
                      const float tint[4]);
    void sampleBilinear(const Texture& texture, float u, float v, float out[4]) const;
    void blendPixel(Pixel& dst, const float src[4]) const;

    int width_ = 0, height_ = 0;
    std::vector<Pixel> pixels_;
    std::unordered_map<uint32_t, Texture> textures_;
    uint32_t nextHandle_ = 1;
    BlendMode blend_ = BlendMode::Normal;
};

}  // namespace rendertest
