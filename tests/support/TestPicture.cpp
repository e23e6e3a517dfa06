/*
 * Builds single-colour pictures in memory and passes them to the engine's PNG encoder, so tests
 * can make image files on the fly.
 */
#include "enginetest/TestPicture.h"

#include "backend/Backend.h"

namespace enginetest {

Picture solidPicture(int width, int height, engine::Color colour) {
    Picture picture;
    picture.width = width;
    picture.height = height;
    // Widened before multiplying, so the byte count is not computed in int.
    picture.rgba.reserve(std::size_t(width) * std::size_t(height) * 4);
    for (int i = 0; i < width * height; ++i)
        for (uint8_t channel : {colour.r, colour.g, colour.b, colour.a}) picture.rgba.push_back(channel);
    return picture;
}

bool writePng(const Picture& picture, const std::string& fullPath) {
    engine::Image image;
    image.width = picture.width;
    image.height = picture.height;
    image.rgba = picture.rgba;
    return engine::encodePng(image, fullPath);
}

}  // namespace enginetest
