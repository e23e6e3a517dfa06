// PNG pictures to RGBA8 pixels with libpng, reading from memory.
//
// libpng reports errors by a long jump out of its own functions, past any C++
// frame in between. So the two steps that call it (header, then rows) each
// set their own jump point and hold nothing with a destructor; the pixel
// buffer is made between them, once the header has been judged.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "backend/Backend.h"
#include "backend/PictureDecoders.h"

namespace engine {

namespace {

// Deflate turns at most about 1032 bytes into one: the rows a header claims
// need at least their size divided by this in the file.
constexpr uint64_t kDeflateLargestRatio = 1032;
// Bounds of what libpng may allocate for ancillary chunks (text, colour
// profiles) and how many it keeps; a picture of the game has few and small ones.
constexpr png_alloc_size_t kLargestChunk = 8 * 1024 * 1024;
constexpr png_uint_32 kMostKeptChunks = 128;

struct PngReader {
    const png_byte* data;
    std::size_t size;
    std::size_t at = 0;
    char error[160] = "";
};

// Hands libpng the next bytes; a request past the end is an error, so a chunk
// length that runs past the end of the file can never be waited on for ever.
void readFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* reader = static_cast<PngReader*>(png_get_io_ptr(png));
    if (count > reader->size - reader->at) png_error(png, "the file ends inside a chunk");
    std::memcpy(out, reader->data + reader->at, count);
    reader->at += count;
}

void onError(png_structp png, png_const_charp message) {
    auto* reader = static_cast<PngReader*>(png_get_error_ptr(png));
    std::snprintf(reader->error, sizeof reader->error, "%s", message);
    png_longjmp(png, 1);
}

// Damaged ancillary chunks (a bad colour profile, a broken text) are skipped
// by libpng with a warning; the picture itself is still whole.
void onWarning(png_structp, png_const_charp) {}

struct PngHeader {
    png_uint_32 width = 0, height = 0;
    int bitDepth = 0, colorType = 0;
};

bool readHeader(png_structp png, png_infop info, PngHeader& header) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    png_get_IHDR(png, info, &header.width, &header.height, &header.bitDepth, &header.colorType, nullptr, nullptr,
                 nullptr);
    return true;
}

// The fewest bytes a file of this header could have: every row's filter byte
// and packed samples, at deflate's best ratio.
uint64_t leastFileBytes(const PngHeader& header) {
    const uint64_t channels = header.colorType == PNG_COLOR_TYPE_RGB_ALPHA ? 4
                              : header.colorType == PNG_COLOR_TYPE_RGB      ? 3
                              : header.colorType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                                              : 1;
    const uint64_t rowBytes = (uint64_t(header.width) * channels * uint64_t(header.bitDepth) + 7) / 8;
    return (uint64_t(header.height) * (1 + rowBytes)) / kDeflateLargestRatio;
}

// Every kind of PNG becomes 8-bit RGBA: palettes and low bit depths expand,
// transparency keys become alpha, 16-bit samples keep their high byte, grey
// turns to RGB and opaque pictures gain an alpha of 255.
bool readRows(png_structp png, png_infop info, png_bytep pixels, png_uint_32 width, png_uint_32 height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != png_size_t(width) * 4) png_error(png, "unexpected row layout");
    // An interlaced picture fills every row once per pass.
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, pixels + png_size_t(y) * width * 4, nullptr);
    return true;
}

}  // namespace

bool hasPngSignature(const std::string& bytes) {
    return bytes.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0;
}

bool decodePng(const std::string& bytes, Image& out, std::string& error) {
    PngReader reader{reinterpret_cast<const png_byte*>(bytes.data()), bytes.size()};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "out of memory";
        return false;
    }
    png_set_read_fn(png, &reader, readFromMemory);
    png_set_chunk_malloc_max(png, kLargestChunk);
    png_set_chunk_cache_max(png, kMostKeptChunks);

    PngHeader header;
    bool ok = readHeader(png, info, header);
    if (!ok) {
        error = std::string("damaged PNG: ") + reader.error;
    } else if (!claimedSizeIsSane(header.width, header.height, leastFileBytes(header), bytes.size(), error)) {
        ok = false;
    } else {
        out.width = int(header.width);
        out.height = int(header.height);
        out.rgba.assign(std::size_t(header.width) * header.height * 4, 0);
        ok = readRows(png, info, out.rgba.data(), header.width, header.height);
        if (!ok) error = std::string("damaged PNG: ") + reader.error;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) out = Image{};
    return ok;
}

}  // namespace engine
