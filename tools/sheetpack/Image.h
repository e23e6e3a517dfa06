#pragma once
// A straight-alpha RGBA picture in memory, read and written as PNG.
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

namespace sheetpack {

class Image {
public:
    Image() = default;
    Image(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height * 4, 0) {}

    // Reads a PNG (or any picture format the image library knows). False and a
    // message in `error` when the file cannot be read.
    static bool load(const std::string& path, Image& out, std::string& error);
    // Copies a surface of the image library (any pixel format) and frees it.
    static bool fromSurface(SDL_Surface* surface, const std::string& what, Image& out, std::string& error);
    // Decodes picture bytes held in memory.
    static bool decode(const std::string& bytes, Image& out, std::string& error);
    // Encodes as PNG into `bytes`.
    bool encodePng(std::string& bytes, std::string& error) const;
    // Encodes as JPEG (alpha dropped) into `bytes`.
    bool encodeJpeg(std::string& bytes, int quality, std::string& error) const;
    // The game's packed picture format (compressed rows, see the engine's
    // PackedPicture.h) at the smallest setting, and back.
    std::string packPicture() const;
    static bool unpackPicture(const std::string& bytes, Image& out, std::string& error);

    int width() const { return width_; }
    int height() const { return height_; }
    uint8_t* pixel(int x, int y) { return &pixels_[(std::size_t(y) * width_ + x) * 4]; }
    const uint8_t* pixel(int x, int y) const { return &pixels_[(std::size_t(y) * width_ + x) * 4]; }

    // Copies `src` with its top-left at (x, y) and repeats its edge pixels
    // `extrude` pixels outwards, so filtering at the frame's edge samples the
    // frame's own colours instead of its neighbours'.
    void blitExtruded(const Image& src, int x, int y, int extrude);
    // Gives fully transparent pixels the colour of a nearby visible one (alpha
    // stays 0), so scaled pictures get no dark fringe from filtering.
    void bleedColours(int passes);
    // Cuts out a rectangle.
    Image crop(int x, int y, int w, int h) const;
    // Draws `src` over this picture with alpha blending, top-left at (x, y).
    void blendOver(const Image& src, int x, int y);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace sheetpack
