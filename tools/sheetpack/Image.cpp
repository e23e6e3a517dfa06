/*
 * Holds pictures as tightly packed RGBA rows and moves them to and from files, SDL surfaces and
 * the engine's packed format. Loading and decoding both end in fromSurface, which brings any pixel
 * format into this one layout. The PNG and JPEG encoders share encodeWith, which runs them on a
 * surface that borrows the pixels. The drawing methods work on the pixel array directly, and those
 * that place one picture on another skip whatever falls outside.
 */
#include "Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/PackedPicture.h"
#include "engine/ColourBleed.h"

namespace sheetpack {

namespace {

// Wraps our pixels as a surface for the encoders (no copy).
SDL_Surface* asSurface(const std::vector<uint8_t>& pixels, int w, int h) {
    // The surface points into the vector, so it must be freed before the vector is resized or
    // destroyed.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), w, h, 32,
                                              w * 4, SDL_PIXELFORMAT_RGBA32);
}

// Runs an encoder into a memory buffer big enough for any encoding of the picture.
template <typename Encode>
bool encodeWith(SDL_Surface* surface, std::string& bytes, std::string& error, Encode encode) {
    // asSurface may have failed; its null result is caught here for both encoders.
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    // Worst case of an uncompressed picture plus room for headers.
    std::vector<char> buffer(std::size_t(surface->w) * surface->h * 5 + 65536);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), int(buffer.size()));
    const int rc = encode(surface, rw);
    // The write position is the encoded length. It has to be read before the stream is closed,
    // which is why the encoders are told not to close it.
    const Sint64 size = SDL_RWtell(rw);
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    if (rc != 0 || size <= 0) {
        error = std::string("cannot encode picture: ") + SDL_GetError();
        return false;
    }
    bytes.assign(buffer.data(), std::size_t(size));
    return true;
}

}  // namespace

bool Image::fromSurface(SDL_Surface* loaded, const std::string& path, Image& out, std::string& error) {
    // Conversion makes a new surface, so the loaded one can be freed at once, whether or not this
    // succeeded.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = path + ": " + SDL_GetError();
        return false;
    }
    out = Image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row, because a surface's pitch can be larger than width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.pixel(0, y), static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    std::size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

bool Image::load(const std::string& path, Image& out, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = path + ": " + IMG_GetError();
        return false;
    }
    return Image::fromSurface(loaded, path, out, error);
}

bool Image::decode(const std::string& bytes, Image& out, std::string& error) {
    // The final 1 makes SDL_image close the stream, also when decoding fails.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!loaded) {
        error = std::string("cannot decode picture: ") + IMG_GetError();
        return false;
    }
    return Image::fromSurface(loaded, "picture", out, error);
}

bool Image::encodePng(std::string& bytes, std::string& error) const {
    return encodeWith(asSurface(pixels_, width_, height_), bytes, error,
                      [](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 0); });
}

bool Image::encodeJpeg(std::string& bytes, int quality, std::string& error) const {
    return encodeWith(asSurface(pixels_, width_, height_), bytes, error,
                      [quality](SDL_Surface* s, SDL_RWops* rw) {
                          return IMG_SaveJPG_RW(s, rw, 0, quality);
                      });
}

void Image::blitExtruded(const Image& src, int x, int y, int extrude) {
    for (int sy = -extrude; sy < src.height_ + extrude; ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= height_) continue;
        // Clamping repeats the border: with a width of 10 and extrude 2, columns -2 and -1 read
        // column 0, and 10 and 11 read column 9. Pixels are overwritten, not blended.
        const int cy = std::clamp(sy, 0, src.height_ - 1);
        for (int sx = -extrude; sx < src.width_ + extrude; ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= width_) continue;
            const int cx = std::clamp(sx, 0, src.width_ - 1);
            std::memcpy(pixel(dx, dy), src.pixel(cx, cy), 4);
        }
    }
}

void Image::bleedColours(int passes) { engine::bleedIntoTransparentTexels(pixels_.data(), width_, height_, passes); }

std::string Image::packPicture() const {
    constexpr int kSmallest = 19;  // slow to pack (seconds), as fast to unpack as any level
    return engine::packPicture(pixels_.data(), width_, height_, kSmallest);
}

bool Image::unpackPicture(const std::string& bytes, Image& out, std::string& error) {
    out = Image();
    return engine::unpackPicture(bytes, out.pixels_, out.width_, out.height_, error);
}

// The rectangle must lie inside the picture, as pixel does no range check.
Image Image::crop(int x, int y, int w, int h) const {
    Image out(w, h);
    for (int row = 0; row < h; ++row)
        std::memcpy(out.pixel(0, row), pixel(x, y + row), std::size_t(w) * 4);
    return out;
}

void Image::blendOver(const Image& src, int x, int y) {
    for (int sy = 0; sy < src.height_; ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= height_) continue;
        for (int sx = 0; sx < src.width_; ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= width_) continue;
            const uint8_t* s = src.pixel(sx, sy);
            uint8_t* d = pixel(dx, dy);
            const int a = s[3];
            // Alpha 128 over an opaque pixel gives 128 + 127 = 255. A colour of 200 over 100 then
            // becomes (25600 + 12700) / 255 = 150.
            const int outA = a + d[3] * (255 - a) / 255;
            for (int c = 0; c < 3; ++c) {
                const int num = s[c] * a + d[c] * d[3] * (255 - a) / 255;
                // Where both pixels are fully transparent outA is 0, and the test avoids dividing
                // by it.
                d[c] = uint8_t(outA ? num / outA : 0);
            }
            // Stored last, because the colour sums above still need the old alpha.
            d[3] = uint8_t(outA);
        }
    }
}

}  // namespace sheetpack
