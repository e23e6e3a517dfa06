// Picture decoding against the pictures a player's install can hold: every
// kind of PNG and JPEG decodes to the pixels the image library itself gives,
// and damaged or hostile files are refused, by the size their header claims
// before any pixel memory is asked for.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "backend/Backend.h"

namespace engine {
namespace {

// The corpus folder is fixed at build time. A missing file gives an empty string, so the tests
// that compare pixels check for that first.
std::string corpusFile(const std::string& name) {
    std::ifstream in(std::string(SUGARTRAIL_FUZZ_CORPUS) + "/picture/" + name, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// The pixels SDL_image decodes from the bytes, as RGBA8.
Image decodedByTheImageLibrary(const std::string& bytes) {
    // Stays 0 x 0 when the library cannot load the bytes, which the caller checks before
    // comparing.
    Image out;
    // The final 1 makes the library close the stream itself. The stream only points into the
    // bytes, which must live until the load is done.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!loaded) return out;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(std::size_t(rgba->w) * rgba->h * 4);
    // Rows are copied one at a time because the surface's pitch may be wider than its pixels,
    // while the image holds rows with no gap.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&out.rgba[std::size_t(y) * rgba->w * 4], static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    std::size_t(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return out;
}

// The samples vary in bit depth, palette, transparency, interlacing and progressive coding, since
// each takes its own way through a decoder. Even the JPEGs must match exactly, with no tolerance.
TEST(PictureDecoding, EveryKindOfPngAndJpegGivesTheImageLibrarysPixels) {
    for (const char* name : {"fire.png", "font_number_sprite.png", "gray-1bit.png", "gray-alpha-16bit.png",
                             "palette-transparent.png", "rgb-interlaced.png", "rgba-16bit.png", "gray.jpg",
                             "gray-16x8.jpg", "progressive.jpg"}) {
        const std::string bytes = corpusFile(name);
        ASSERT_FALSE(bytes.empty()) << name;
        const Image expected = decodedByTheImageLibrary(bytes);
        ASSERT_GT(expected.width, 0) << name;
        Image decoded;
        std::string error;
        ASSERT_TRUE(decodeImage(bytes, decoded, error)) << name << ": " << error;
        EXPECT_EQ(decoded.width, expected.width) << name;
        EXPECT_EQ(decoded.height, expected.height) << name;
        EXPECT_TRUE(decoded.rgba == expected.rgba) << name << ": the pixels differ";
    }
}

// Writes the lowest count bytes of the value, highest first, over bytes that must already exist.
// For example, 8193 in four bytes becomes 00 00 20 01.
void putBigEndian(std::string& bytes, std::size_t at, uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes[at + i] = char(value >> (8 * (count - 1 - i)));
}

// A real PNG whose header claims another size, with the header's checksum
// made right again, as a careful forger would.
std::string pngClaiming(uint32_t width, uint32_t height) {
    // A PNG has an 8-byte signature, then the header chunk's length and type, so the width sits at
    // byte 16, the height at 20 and the checksum at 29. The checksum has to be worked out after
    // both sizes are written. With a stale one the file could be refused for that and never reach
    // the size checks.
    std::string png = corpusFile("fire.png");
    putBigEndian(png, 16, width, 4);
    putBigEndian(png, 20, height, 4);
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17);  // "IHDR" and its 13 bytes
    putBigEndian(png, 29, uint32_t(crc), 4);
    return png;
}

// A real JPEG whose frame header claims another size.
std::string jpegClaiming(uint16_t width, uint16_t height) {
    std::string jpeg = corpusFile("gray.jpg");
    // The walk starts after the two-byte start marker and goes from segment to segment. A
    // segment's length counts its own two bytes but not the marker, so a length of 16 moves on by
    // 18. The bound keeps the last byte written, at + 8, inside the file.
    for (std::size_t at = 2; at + 9 < jpeg.size(); at += 2 + (uint8_t(jpeg[at + 2]) << 8 | uint8_t(jpeg[at + 3]))) {
        if (uint8_t(jpeg[at + 1]) == 0xC0) {  // baseline frame: length, precision, height, width
            putBigEndian(jpeg, at + 5, height, 2);
            putBigEndian(jpeg, at + 7, width, 2);
            break;
        }
    }
    return jpeg;
}

// The refusal is a part of the expected message, so a picture refused for a different reason fails
// its test.
struct DamagedPicture {
    const char* what;
    std::string bytes;
    const char* refusal;
};

// GoogleTest finds this function by its name and argument type and prints the short description.
// Otherwise it would dump the raw bytes of the struct.
void PrintTo(const DamagedPicture& c, std::ostream* os) { *os << c.what; }

class DamagedPictures : public testing::TestWithParam<DamagedPicture> {};

TEST_P(DamagedPictures, AreRefusedWithTheirReasonAndNoPixels) {
    Image out;
    out.width = 7;  // a caller's old picture must not survive a refusal
    std::string error;
    EXPECT_FALSE(decodeImage(GetParam().bytes, out, error));
    EXPECT_NE(error.find(GetParam().refusal), std::string::npos) << error;
    EXPECT_EQ(out.width, 0);
    EXPECT_TRUE(out.rgba.empty());
}

// Keeps the start of the file, so the format is still recognised and the refusal names a damaged
// picture.
std::string firstHalf(const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }

// The files are read while the tests are being registered, before any of them runs. The forged
// sizes test two separate limits: 8193 is one past the longest side, while 8192 x 8192 passes that
// check but would need 256 MiB of RGBA, far more than its small file could hold.
INSTANTIATE_TEST_SUITE_P(
    Samples, DamagedPictures,
    testing::Values(
        DamagedPicture{"26-byte file that asks for gigabytes", corpusFile("image-xcf-bomb-26b.xcf"), "neither a PNG nor a JPEG"},
        DamagedPicture{"137-byte file that asks for gigabytes", corpusFile("image-xcf-bomb-137b.xcf"), "neither a PNG nor a JPEG"},
        DamagedPicture{"a 0-wide image of another format", corpusFile("image-zero-width.xcf"), "neither a PNG nor a JPEG"},
        DamagedPicture{"a drawing instead of a picture", corpusFile("svg-leak.svg"), "neither a PNG nor a JPEG"},
        DamagedPicture{"a chunk length that runs past the end", corpusFile("fire-1byte.png"), "damaged PNG"},
        DamagedPicture{"a PNG cut in half", firstHalf(corpusFile("fire.png")), "damaged PNG"},
        DamagedPicture{"a PNG 0 wide", pngClaiming(0, 32), "damaged PNG"},
        DamagedPicture{"a PNG wider than any picture", pngClaiming(8193, 1), "more than 8192 a side"},
        DamagedPicture{"a PNG larger than its file could hold", pngClaiming(8192, 8192), "bytes could hold"},
        DamagedPicture{"a JPEG cut in half", firstHalf(corpusFile("gray.jpg")), "damaged JPEG"},
        DamagedPicture{"a JPEG taller than any picture", jpegClaiming(64, 9000), "more than 8192 a side"},
        DamagedPicture{"a JPEG larger than its file could hold", jpegClaiming(8192, 8192), "bytes could hold"}));

// The limit itself must be accepted, as the counterpart of the refusals above. One row is enough
// to reach it and keeps the picture small. Its flat colour packs tightly, so the check of size
// against file length must let an honest, well-compressed picture through.
TEST(PictureDecoding, TheLargestSideStillDecodes) {
    Image wide;
    wide.width = kLargestPictureSide;
    wide.height = 1;
    wide.rgba.assign(std::size_t(kLargestPictureSide) * 4, 90);
    // TempDir already ends in a separator, so the name is simply added.
    const std::string path = testing::TempDir() + "widest.png";
    ASSERT_TRUE(encodePng(wide, path));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Image back;
    std::string error;
    ASSERT_TRUE(decodeImage(bytes, back, error)) << error;
    EXPECT_EQ(back.width, kLargestPictureSide);
    EXPECT_TRUE(back.rgba == wide.rgba);
}

}  // namespace
}  // namespace engine
