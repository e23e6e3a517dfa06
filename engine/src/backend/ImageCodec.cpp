// Picture files to pixels and back: PNG and JPEG decoding from memory (the
// decoders are in PngDecoder.cpp and JpegDecoder.cpp), PNG writing with
// SDL_image. Nothing here needs a window, so headless runs and tests decode
// the same way the desktop does.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <mutex>

#include "backend/Backend.h"
#include "backend/PictureDecoders.h"

namespace engine {

namespace {
void initImageLoaders() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}
}  // namespace

bool claimedSizeIsSane(uint64_t width, uint64_t height, uint64_t leastFileBytes, uint64_t fileBytes,
                       std::string& error) {
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (width == 0 || height == 0) {
        error = "the header claims " + size + " pixels, an empty picture";
        return false;
    }
    if (width > uint64_t(kLargestPictureSide) || height > uint64_t(kLargestPictureSide)) {
        error = "the header claims " + size + " pixels, more than " + std::to_string(kLargestPictureSide) +
                " a side";
        return false;
    }
    if (leastFileBytes > fileBytes) {
        error = "the header claims " + size + " pixels, more than the file's " + std::to_string(fileBytes) +
                " bytes could hold";
        return false;
    }
    return true;
}

bool decodeImage(const std::string& bytes, Image& out, std::string& error) {
    out = Image{};
    if (bytes.empty()) {
        error = "empty image data";
        return false;
    }
    if (hasPngSignature(bytes)) return decodePng(bytes, out, error);
    if (hasJpegSignature(bytes)) return decodeJpeg(bytes, out, error);
    error = "neither a PNG nor a JPEG picture";
    return false;
}

bool encodePng(const Image& image, const std::string& fullPath) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        return false;
    }
    initImageLoaders();
    // The surface only borrows the pixels for the duration of the save.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                              image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    bool ok = IMG_SavePNG(surface, fullPath.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
