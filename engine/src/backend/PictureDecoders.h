#pragma once
// The two picture formats the game ships, PNG and JPEG, each decoded from the
// bytes in memory and never past their end. A picture whose header claims a
// size no picture of the game can have is refused before any pixel memory is
// asked for: more than kLargestPictureSide a side, or more pixels than the
// file's bytes could encode at the format's best compression (a damaged or
// hostile header would otherwise ask for gigabytes).
#include <cstdint>
#include <string>

namespace engine {

struct Image;

bool hasPngSignature(const std::string& bytes);
bool hasJpegSignature(const std::string& bytes);

// RGBA8 pixels, top row first; false with the reason in `error`.
bool decodePng(const std::string& bytes, Image& out, std::string& error);
bool decodeJpeg(const std::string& bytes, Image& out, std::string& error);

// Whether a header's width and height are a size worth allocating: each side
// from 1 to kLargestPictureSide, and `leastFileBytes`, the fewest bytes any
// file of that size could have, no more than the file has.
bool claimedSizeIsSane(uint64_t width, uint64_t height, uint64_t leastFileBytes, uint64_t fileBytes,
                       std::string& error);

}  // namespace engine
