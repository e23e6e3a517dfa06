#pragma once
// A small software renderer: an RGBA framebuffer of the design size and the
// textures drawn into it. Quads arrive in design units (origin bottom-left,
// y up) and land in framebuffer rows top first. Used by the headless backend,
// so screenshots of test runs show what a player would see.
//
// Every pixel is premultiplied RGBA in one 32-bit word (backend/PackedPixel.h)
// and all arithmetic is integer. A quad is filled a row at a time over the
// pixels it covers; textures are sampled bilinearly, and a quad that is not
// turned (its texture rows run along the framebuffer rows) takes a faster
// path that reads just two texel rows per framebuffer row. An upright quad
// (every sprite at rest) works out its columns' samples once, and where its
// pixels fall on texel centres it skips the blending between texels, which
// gives the same pixels bit for bit.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/Backend.h"
#include "backend/PackedPixel.h"
#include "backend/QuadCoverage.h"
#include "backend/TexelSampling.h"
#include "backend/ZeroedAllocator.h"

namespace engine {

class SoftwareRasterizer {
public:
    // Resizes the framebuffer and clears it to transparent black.
    void resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    uint32_t createTexture(const Image& image);  // 0 when the image is empty or malformed
    // A transparent texture whose pixels arrive later in bands of rows; 0 for a bad size.
    uint32_t createEmptyTexture(int width, int height);
    // Writes `rowCount` rows of straight RGBA (as wide as the texture) from
    // `firstRow` down; false when the handle is unknown or the rows do not fit.
    bool updateTextureRows(uint32_t handle, int firstRow, int rowCount, const uint8_t* rgba);
    // A texture of a packed picture (engine/PackedPicture.h) of this size,
    // kept packed and decoded when it is first drawn: a headless run that
    // takes no screenshot never pays for its pixels. Its frame's structure is
    // checked now (0 when it is cut short or runs on); pixels found damaged
    // when they are decoded leave the texture transparent, with one line on stderr.
    uint32_t createPackedTexture(std::string packed, int width, int height);
    void destroyTexture(uint32_t handle);
    bool hasTexture(uint32_t handle) const { return textures_.count(handle) != 0; }
    std::size_t textureCount() const { return textures_.size(); }

    void setBlendMode(BlendMode mode) { blend_ = mode; }
    void clear(Color color);
    // Handle 0 draws a plain colour quad; an unknown handle draws nothing.
    void drawQuad(uint32_t textureHandle, const Quad& quad);

    // The framebuffer as straight (not premultiplied) RGBA, top row first.
    void read(Image& out) const;
    // The same into rows of `pitch` bytes (at least width * 4 each).
    void readInto(uint8_t* rgba, int pitch) const;

private:
    struct Texture {
        int width = 0, height = 0;
        std::vector<uint32_t, ZeroedAllocator<uint32_t>> texels;  // transparent until written
        std::string packed;  // a packed picture still to be decoded into texels
    };
    // What one quad draws with, shared by every row it covers.
    struct Fill {
        const Texture* texture;  // null for a plain colour
        pixel::Tint tint;
    };

    uint32_t addTexture(Texture texture);
    static void storeRows(Texture& texture, int firstRow, int rowCount, const uint8_t* rgba);
    static void unpackDeferred(Texture& texture);
    void fillPolygon(const RasterVertex* corners, int count, const TexelGradient* gradient, const Fill& fill);
    template <typename Blend>
    void fillRows(const ConvexCoverage& coverage, const TexelGradient* gradient, const Fill& fill, Blend blend);

    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
    std::unordered_map<uint32_t, Texture> textures_;
    uint32_t nextHandle_ = 1;
    BlendMode blend_ = BlendMode::Normal;
    ColumnSamples columns_;  // the upright quad being filled; kept to spare an allocation a quad
};

}  // namespace engine
