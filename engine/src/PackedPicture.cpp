/*
 * Stores a picture as a short header and one zstd frame of RGBA rows, and reads it back whole or
 * in bands. packPicture writes the form; packedPictureSize checks the header against the frame's
 * stated length before pixel memory is set aside. PackedPictureReader is opened once, then asked
 * for bands from the top row down until it is finished, handing each to a sink. Both unpackPicture
 * functions run on that reader, one of them with a sink that copies into a single buffer.
 */
#include "engine/PackedPicture.h"

#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {

namespace {

constexpr char kMagic[4] = {'S', 'T', 'Z', 'P'};
// Four magic bytes, then width and height at offsets 4 and 8; the zstd frame starts right after.
constexpr std::size_t kHeaderSize = 12;

// Lowest byte first, whatever the machine's own order: 2C 01 00 00 reads as 300. The uint8_t step
// keeps a char above 127 from spreading its sign bit. The caller makes sure four bytes are there.
uint32_t getWord(const std::string& in, std::size_t at) {
    uint32_t w = 0;
    for (int i = 0; i < 4; ++i) w |= uint32_t(uint8_t(in[at + i])) << (8 * i);
    return w;
}

void putWord(std::string& out, uint32_t w) {
    for (int i = 0; i < 4; ++i) out += char((w >> (8 * i)) & 0xff);
}

struct StreamDeleter {
    void operator()(ZSTD_DStream* s) const { ZSTD_freeDStream(s); }
};

struct CompressorDeleter {
    void operator()(ZSTD_CCtx* c) const { ZSTD_freeCCtx(c); }
};

}  // namespace

bool isPackedPicture(const std::string& bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), kMagic, 4) == 0;
}

// Decodes nothing, and sets width and height only when it returns true.
bool packedPictureSize(const std::string& bytes, int& width, int& height, std::string& error) {
    if (!isPackedPicture(bytes)) {
        error = "not a packed picture";
        return false;
    }
    if (bytes.size() < kHeaderSize) {
        error = "packed picture is truncated (header)";
        return false;
    }
    const uint32_t w = getWord(bytes, 4), h = getWord(bytes, 8);
    if (w == 0 || h == 0 || w > uint32_t(kPackedPictureMaxSide) || h > uint32_t(kPackedPictureMaxSide)) {
        error = "packed picture has an impossible size " + std::to_string(w) + "x" + std::to_string(h);
        return false;
    }
    // zstd reports an unknown length or a bad frame header as values near the top of the 64-bit
    // range, which no allowed size reaches, so this one comparison refuses those too. A 300 by 200
    // picture must state 240000 bytes.
    const unsigned long long content = ZSTD_getFrameContentSize(bytes.data() + kHeaderSize, bytes.size() - kHeaderSize);
    if (content != uint64_t(w) * h * 4) {
        error = "packed picture is damaged (its pixels do not match its size)";
        return false;
    }
    width = int(w);
    height = int(h);
    return true;
}

// Finds the frame's end without decompressing it, so a cut frame or extra bytes give false, while
// damaged pixels may go unnoticed.
bool packedPictureFrameIsWhole(const std::string& bytes) {
    if (bytes.size() < kHeaderSize) return false;
    const std::size_t frame = ZSTD_findFrameCompressedSize(bytes.data() + kHeaderSize, bytes.size() - kHeaderSize);
    return !ZSTD_isError(frame) && frame == bytes.size() - kHeaderSize;
}

struct PackedPictureReader::Stream {
    std::unique_ptr<ZSTD_DStream, StreamDeleter> zstd{ZSTD_createDStream()};
};

// Constructor and destructor stand here because Stream is a complete type only from this point on.
PackedPictureReader::PackedPictureReader() = default;
PackedPictureReader::~PackedPictureReader() = default;

bool PackedPictureReader::open(std::string bytes, std::string& error) {
    if (!packedPictureSize(bytes, width_, height_, error)) return false;
    stream_ = std::make_unique<Stream>();
    if (!stream_->zstd) {
        error = "out of memory";
        return false;
    }
    // Decoding band by band keeps the frame's whole window in memory; a frame
    // asking for more than our packer ever writes is refused before any of it
    // is allocated.
    ZSTD_DCtx_setParameter(stream_->zstd.get(), ZSTD_d_windowLogMax, kPackedPictureWindowLog);
    // The reader keeps the bytes itself, as zstd goes on reading from them in every nextBand.
    bytes_ = std::move(bytes);
    inPos_ = kHeaderSize;
    nextRow_ = 0;
    return true;
}

// Zero or fewer bandRows means all remaining rows in one band. The last band may be short: 600
// rows in bands of 256 come as 256, 256 and 88. After a failure the decoder may be ahead of
// nextRow_, so open the reader again rather than retry.
bool PackedPictureReader::nextBand(int bandRows, const PictureBandSink& sink, std::string& error) {
    if (!stream_ || finished()) {
        error = "no rows left to unpack";
        return false;
    }
    const int rows = std::min(bandRows > 0 ? bandRows : height_, height_ - nextRow_);
    const std::size_t rowBytes = std::size_t(width_) * 4;
    band_.resize(rowBytes * rows);
    ZSTD_inBuffer in{bytes_.data(), bytes_.size(), inPos_};
    ZSTD_outBuffer out{band_.data(), rowBytes * rows, 0};
    std::size_t lastResult = 1;  // 0 once the frame has been decoded to its end
    while (out.pos < out.size) {
        // When the input runs out, zstd reports no error but moves neither position; without this
        // comparison the loop would never end.
        const std::size_t before = in.pos + out.pos;
        lastResult = ZSTD_decompressStream(stream_->zstd.get(), &out, &in);
        if (ZSTD_isError(lastResult)) {
            error = std::string("packed picture is damaged (") + ZSTD_getErrorName(lastResult) + ")";
            return false;
        }
        if (in.pos + out.pos == before) {
            error = "packed picture is truncated";
            return false;
        }
    }
    inPos_ = in.pos;
    if (!sink(nextRow_, rows, band_.data())) {
        error = "the picture's pixels were refused";
        return false;
    }
    nextRow_ += rows;
    if (!finished()) return true;
    // The frame must end exactly where the picture does.
    if (lastResult != 0 || inPos_ != bytes_.size()) {
        error = "packed picture has bytes beyond its pixels";
        return false;
    }
    // The decoder's window and the compressed bytes are let go with the last band.
    stream_.reset();
    // Swapping with an empty string gives the memory back, where clear() could keep it.
    std::string().swap(bytes_);
    std::vector<uint8_t>().swap(band_);
    return true;
}

// The sink may have taken bands before a later one fails, and the checksum comes at the frame's
// end, so the rows count as good only once this returns true.
bool unpackPicture(const std::string& bytes, int bandRows, const PictureBandSink& sink, std::string& error) {
    PackedPictureReader reader;
    if (!reader.open(bytes, error)) return false;
    while (!reader.finished())
        if (!reader.nextBand(bandRows, sink, error)) return false;
    return true;
}

// The size check comes before the allocation. If decoding fails later, rgba keeps the rows copied
// so far and zeros below them.
bool unpackPicture(const std::string& bytes, std::vector<uint8_t>& rgba, int& width, int& height, std::string& error) {
    if (!packedPictureSize(bytes, width, height, error)) return false;
    rgba.assign(std::size_t(width) * height * 4, 0);
    constexpr int kBandRows = 256;
    return unpackPicture(bytes, kBandRows, [&](int firstRow, int rowCount, const uint8_t* band) {
        std::memcpy(&rgba[std::size_t(firstRow) * width * 4], band, std::size_t(rowCount) * width * 4);
        return true;
    }, error);
}

// Expects width * height * 4 bytes at rgba; an empty string means that compression failed.
std::string packPicture(const uint8_t* rgba, int width, int height, int level) {
    std::string out(kMagic, 4);
    putWord(out, uint32_t(width));
    putWord(out, uint32_t(height));
    const std::size_t size = std::size_t(width) * height * 4;
    std::unique_ptr<ZSTD_CCtx, CompressorDeleter> compressor(ZSTD_createCCtx());
    if (!compressor) return {};
    ZSTD_CCtx_setParameter(compressor.get(), ZSTD_c_compressionLevel, level);
    // The same limit that open sets on the decoder; a larger window here could make frames the
    // reader refuses.
    ZSTD_CCtx_setParameter(compressor.get(), ZSTD_c_windowLog, kPackedPictureWindowLog);
    // The decoder checks the pixels against it, so a picture damaged apart
    // from the file that carries it is refused too.
    ZSTD_CCtx_setParameter(compressor.get(), ZSTD_c_checksumFlag, 1);
    // Room for the worst case, so pixels that do not compress still fit.
    std::string frame(ZSTD_compressBound(size), '\0');
    const std::size_t written = ZSTD_compress2(compressor.get(), frame.data(), frame.size(), rgba, size);
    if (ZSTD_isError(written)) return {};
    out.append(frame.data(), written);
    return out;
}

}  // namespace engine
