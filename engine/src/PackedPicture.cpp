#include "engine/PackedPicture.h"

#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {

namespace {

constexpr char kMagic[4] = {'S', 'T', 'Z', 'P'};
constexpr std::size_t kHeaderSize = 12;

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

}  // namespace

bool isPackedPicture(const std::string& bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), kMagic, 4) == 0;
}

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
    const unsigned long long content = ZSTD_getFrameContentSize(bytes.data() + kHeaderSize, bytes.size() - kHeaderSize);
    if (content != uint64_t(w) * h * 4) {
        error = "packed picture is damaged (its pixels do not match its size)";
        return false;
    }
    width = int(w);
    height = int(h);
    return true;
}

bool unpackPicture(const std::string& bytes, int bandRows, const PictureBandSink& sink, std::string& error) {
    int width = 0, height = 0;
    if (!packedPictureSize(bytes, width, height, error)) return false;
    if (bandRows <= 0) bandRows = height;
    std::unique_ptr<ZSTD_DStream, StreamDeleter> stream(ZSTD_createDStream());
    if (!stream) {
        error = "out of memory";
        return false;
    }
    const std::size_t rowBytes = std::size_t(width) * 4;
    std::vector<uint8_t> band(rowBytes * std::min(bandRows, height));
    ZSTD_inBuffer in{bytes.data() + kHeaderSize, bytes.size() - kHeaderSize, 0};
    std::size_t lastResult = 1;  // 0 once the frame has been decoded to its end
    for (int firstRow = 0; firstRow < height; firstRow += bandRows) {
        const int rows = std::min(bandRows, height - firstRow);
        ZSTD_outBuffer out{band.data(), rowBytes * rows, 0};
        while (out.pos < out.size) {
            const std::size_t before = in.pos + out.pos;
            const std::size_t rc = ZSTD_decompressStream(stream.get(), &out, &in);
            lastResult = rc;
            if (ZSTD_isError(rc)) {
                error = std::string("packed picture is damaged (") + ZSTD_getErrorName(rc) + ")";
                return false;
            }
            if (in.pos + out.pos == before) {
                error = "packed picture is truncated";
                return false;
            }
        }
        if (!sink(firstRow, rows, band.data())) {
            error = "the picture's pixels were refused";
            return false;
        }
    }
    // The frame must end exactly where the picture does.
    if (lastResult != 0 || in.pos != in.size) {
        error = "packed picture has bytes beyond its pixels";
        return false;
    }
    return true;
}

bool unpackPicture(const std::string& bytes, std::vector<uint8_t>& rgba, int& width, int& height, std::string& error) {
    if (!packedPictureSize(bytes, width, height, error)) return false;
    rgba.assign(std::size_t(width) * height * 4, 0);
    constexpr int kBandRows = 256;
    return unpackPicture(bytes, kBandRows, [&](int firstRow, int rowCount, const uint8_t* band) {
        std::memcpy(&rgba[std::size_t(firstRow) * width * 4], band, std::size_t(rowCount) * width * 4);
        return true;
    }, error);
}

std::string packPicture(const uint8_t* rgba, int width, int height, int level) {
    std::string out(kMagic, 4);
    putWord(out, uint32_t(width));
    putWord(out, uint32_t(height));
    const std::size_t size = std::size_t(width) * height * 4;
    std::string frame(ZSTD_compressBound(size), '\0');
    const std::size_t written = ZSTD_compress(frame.data(), frame.size(), rgba, size, level);
    if (ZSTD_isError(written)) return {};
    out.append(frame.data(), written);
    return out;
}

}  // namespace engine
