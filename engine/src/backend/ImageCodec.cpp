// Picture files to pixels and back: PNG and JPEG decoding from memory (the
// decoders are in PngDecoder.cpp and JpegDecoder.cpp), and frames to PNG
// files. Nothing here needs a window, so headless runs and tests decode the
// same way the desktop does.
#include <libdeflate.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "backend/Backend.h"
#include "backend/PictureDecoders.h"

namespace engine {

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

namespace {

void putBigEndian(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += char((v >> shift) & 0xFF);
}

// One PNG chunk: length, type, data and the CRC of type and data.
void putChunk(std::string& out, const char type[4], const void* data, std::size_t size) {
    putBigEndian(out, uint32_t(size));
    const std::size_t typeAt = out.size();
    out.append(type, 4);
    out.append(static_cast<const char*>(data), size);
    putBigEndian(out, libdeflate_crc32(0, out.data() + typeAt, size + 4));
}

struct CompressorDeleter {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

}  // namespace

bool encodePng(const Image& image, const std::string& fullPath) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        return false;
    }
    // Screenshots are for tests and people, not archives: rows unfiltered and
    // the fastest deflate level, a few times faster than the usual settings
    // for a file about a tenth larger.
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    std::vector<uint8_t> rows((stride + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        uint8_t* row = &rows[y * (stride + 1)];
        row[0] = 0;  // filter type: none
        std::memcpy(row + 1, &image.rgba[y * stride], stride);
    }
    std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(libdeflate_alloc_compressor(1));
    if (!compressor) return false;
    std::vector<uint8_t> deflated(libdeflate_zlib_compress_bound(compressor.get(), rows.size()));
    const std::size_t deflatedSize =
        libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(), deflated.data(), deflated.size());
    if (deflatedSize == 0) return false;

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    putBigEndian(header, uint32_t(image.width));
    putBigEndian(header, uint32_t(image.height));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter choice, not interlaced
    putChunk(png, "IHDR", header.data(), header.size());
    putChunk(png, "IDAT", deflated.data(), deflatedSize);
    putChunk(png, "IEND", nullptr, 0);

    std::FILE* file = std::fopen(fullPath.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace engine
