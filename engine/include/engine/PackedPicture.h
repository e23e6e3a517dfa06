#pragma once
// The picture format of the packed sprite sheet: its straight RGBA rows,
// top first, as one zstd frame. It decodes several times faster than PNG,
// is smaller than PNG for our sheets, and can be decoded a band of rows at a
// time, so the whole picture never has to sit in memory beside its texture.
// (The packed texture file wraps these bytes in its encryption.)
//
// Layout (integers little-endian):
//   0  4  magic "STZP"
//   4  4  width in pixels
//   8  4  height in pixels
//  12  .. one zstd frame whose content is width * height * 4 bytes
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The largest side a packed picture may have (as the largest texture a
// renderer is asked for).
constexpr int kPackedPictureMaxSide = 16384;

bool isPackedPicture(const std::string& bytes);

// Width and height from the header; false with the reason when the header is
// damaged or the sizes do not agree with the compressed frame.
bool packedPictureSize(const std::string& bytes, int& width, int& height, std::string& error);

// Decodes bands of up to `bandRows` rows and hands each to `sink` with its
// first row; a sink returning false stops the decoding. Every length is
// checked before anything is allocated: a damaged picture is refused with a
// message, never read past its end.
using PictureBandSink = std::function<bool(int firstRow, int rowCount, const uint8_t* rgba)>;
bool unpackPicture(const std::string& bytes, int bandRows, const PictureBandSink& sink, std::string& error);

// The whole picture at once (tools and tests).
bool unpackPicture(const std::string& bytes, std::vector<uint8_t>& rgba, int& width, int& height, std::string& error);

// Packs straight RGBA rows; level is zstd's (1 fast .. 19 small).
std::string packPicture(const uint8_t* rgba, int width, int height, int level);

}  // namespace engine
