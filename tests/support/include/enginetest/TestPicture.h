#pragma once
// Pictures that tests lay into an asset folder as PNG files.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace enginetest {

// RGBA8 pixels, top row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// A picture of one colour.
Picture solidPicture(int width, int height, engine::Color colour);

// Saves the picture as a PNG file; false when it cannot be written.
bool writePng(const Picture& picture, const std::string& fullPath);

}  // namespace enginetest
