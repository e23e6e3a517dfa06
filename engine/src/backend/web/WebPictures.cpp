// Pictures in a browser: the browser decodes them (web_assets.js). It does so
// asynchronously, so the page has every PNG and JPEG among the assets decoded
// before the game starts; a picture is then found by its file's bytes.
#include <cstring>

#include "backend/Backend.h"
#include "backend/web/PageCalls.h"

namespace engine {

namespace {

bool isPngOrJpeg(const std::string& bytes) {
    static const char png[] = "\x89PNG\r\n\x1a\n";
    static const char jpeg[] = "\xFF\xD8\xFF";
    return (bytes.size() > 8 && std::memcmp(bytes.data(), png, 8) == 0) ||
           (bytes.size() > 3 && std::memcmp(bytes.data(), jpeg, 3) == 0);
}

}  // namespace

bool decodeImage(const std::string& bytes, Image& out, std::string& error) {
    if (bytes.empty()) {
        error = "empty image data";
        return false;
    }
    if (!isPngOrJpeg(bytes)) {
        error = "not a readable picture: neither PNG nor JPEG";
        return false;
    }
    const int index = web_picture_find(bytes.data(), bytes.size());
    if (index < 0) {
        error = "not a readable picture: the browser decodes only the game's own pictures, at load";
        return false;
    }
    int width = 0, height = 0;
    web_picture_size(index, &width, &height);
    if (width > kLargestPictureSide || height > kLargestPictureSide) {
        error = "picture of " + std::to_string(width) + "x" + std::to_string(height) + " is larger than any of the game's";
        return false;
    }
    out.width = width;
    out.height = height;
    out.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    web_picture_copy(index, out.rgba.data());
    return true;
}

// A page's pictures are the browser's own screenshots; the harness's
// screenshot command, the one caller, does not run in a browser.
bool encodePng(const Image&, const std::string&) { return false; }

}  // namespace engine
