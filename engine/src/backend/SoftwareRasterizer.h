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
#include "backend/RecordedFrame.h"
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

    // Drawing is asked for frame by frame: a clear starts a frame, its quads
    // follow, and they are drawn when the frame is read (or a texture they
    // use is about to change). The pixels after the draws a frame shares
    // with the one before are kept, and a frame that begins with those same
    // draws starts from them: a still background is drawn once.
    void setBlendMode(BlendMode mode) { blend_ = mode; }
    void clear(Color color);
    // Handle 0 draws a plain colour quad; an unknown handle draws nothing.
    void drawQuad(uint32_t textureHandle, const Quad& quad);

    // Draws the quads asked for so far now (reading does so by itself).
    void drawAskedQuads() { drawPending(); }

    // The framebuffer as straight (not premultiplied) RGBA, top row first.
    void read(Image& out);
    // The same into rows of `pitch` bytes (at least width * 4 each).
    void readInto(uint8_t* rgba, int pitch);

private:
    struct Texture {
        int width = 0, height = 0;
        std::vector<uint32_t, ZeroedAllocator<uint32_t>> texels;  // transparent until written
        std::string packed;  // a packed picture still to be decoded into texels
        uint64_t content = 0;  // changes whenever the pixels do: unique among all textures
    };
    // The pixels after the first draws of a frame, and those draws.
    struct KeptPixels {
        std::vector<uint32_t> pixels;
        RecordedFrame commands;
        bool valid = false;
    };
    // What one quad draws with, shared by every row it covers.
    struct Fill {
        const Texture* texture;  // null for a plain colour
        pixel::Tint tint;
    };

    uint32_t addTexture(Texture texture);
    static void storeRows(Texture& texture, int firstRow, int rowCount, const uint8_t* rgba);
    static void unpackDeferred(Texture& texture);
    void startFrame();
    void drawPending();
    void keepPixels();
    void drawAskedBeforeChange();
    void drawNow(uint32_t textureHandle, const Quad& quad);
    void fillPolygon(const RasterVertex* corners, int count, const TexelGradient* gradient, const Fill& fill);
    template <typename Blend>
    void fillRows(const ConvexCoverage& coverage, const TexelGradient* gradient, const Fill& fill, Blend blend);

    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
    std::unordered_map<uint32_t, Texture> textures_;
    uint32_t nextHandle_ = 1;
    uint64_t nextContent_ = 1;
    BlendMode blend_ = BlendMode::Normal;     // for the quads asked for next
    BlendMode blendNow_ = BlendMode::Normal;  // for the quad being drawn
    RecordedFrame frame_, previous_;
    std::size_t drawn_ = 0;  // how many of frame_'s draws are in pixels_
    bool started_ = true;    // pixels_ hold frame_'s clear (or kept pixels) and its first drawn_ draws
    std::ptrdiff_t keepAfter_ = -1;  // keep the pixels once this many draws are in
    KeptPixels kept_;
    ColumnSamples columns_;  // the upright quad being filled; kept to spare an allocation a quad
};

}  // namespace engine
