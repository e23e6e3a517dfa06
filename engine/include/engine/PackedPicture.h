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
//  12  .. one zstd frame whose content is width * height * 4 bytes, its
//         window at most 2^kPackedPictureWindowLog bytes, with the checksum
//         of its content
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The largest side a packed picture may have (as the largest texture a
// renderer is asked for).
constexpr int kPackedPictureMaxSide = 16384;

// The compression window, as a power of two: what the decoder holds while it
// decodes (1 MiB; the compressor's default at the smallest setting is 8 MiB,
// which would stand beside the texture at start-up for a sheet a few
// hundredths smaller). Frames that ask for a larger window are refused.
constexpr int kPackedPictureWindowLog = 20;

bool isPackedPicture(const std::string& bytes);

// Width and height from the header; false with the reason when the header is
// damaged or the sizes do not agree with the compressed frame.
bool packedPictureSize(const std::string& bytes, int& width, int& height, std::string& error);

// True when the compressed frame after the header ends exactly where the
// bytes do, read from the frame's block headers without decoding it: a
// picture cut short or with bytes beyond it is caught before it is kept.
bool packedPictureFrameIsWhole(const std::string& bytes);

// Decodes bands of up to `bandRows` rows and hands each to `sink` with its
// first row; a sink returning false stops the decoding. Every length is
// checked before anything is allocated: a damaged picture is refused with a
// message, never read past its end.
using PictureBandSink = std::function<bool(int firstRow, int rowCount, const uint8_t* rgba)>;
bool unpackPicture(const std::string& bytes, int bandRows, const PictureBandSink& sink, std::string& error);

// The same a band at a time, for as long as the caller likes between bands
// (a sheet unpacked across several frames). Holds the compressed bytes and
// the decoder's window until the last band.
class PackedPictureReader {
public:
    PackedPictureReader();
    ~PackedPictureReader();
    PackedPictureReader(const PackedPictureReader&) = delete;
    PackedPictureReader& operator=(const PackedPictureReader&) = delete;

    // Takes the picture and checks its header; false with the reason when damaged.
    bool open(std::string bytes, std::string& error);
    int width() const { return width_; }
    int height() const { return height_; }
    bool finished() const { return nextRow_ >= height_; }
    // Decodes the next band of up to `bandRows` rows and hands it to `sink`.
    // After the last band the frame must end exactly where the bytes do.
    bool nextBand(int bandRows, const PictureBandSink& sink, std::string& error);

private:
    struct Stream;
    std::string bytes_;
    std::unique_ptr<Stream> stream_;
    std::vector<uint8_t> band_;
    std::size_t inPos_ = 0;
    int width_ = 0, height_ = 0, nextRow_ = 0;
};

// The whole picture at once (tools and tests).
bool unpackPicture(const std::string& bytes, std::vector<uint8_t>& rgba, int& width, int& height, std::string& error);

// Packs straight RGBA rows; level is zstd's (1 fast .. 19 small).
std::string packPicture(const uint8_t* rgba, int width, int height, int level);

}  // namespace engine
