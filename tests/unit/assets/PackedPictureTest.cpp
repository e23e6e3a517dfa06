// The packed sheet's picture format: what comes back band by band, and the
// clear refusals of damaged pictures (before anything is allocated for them).
#include <gtest/gtest.h>

#include <zstd.h>

#include <cstring>
#include <random>

#include "engine/PackedPicture.h"

namespace {

// The fixed seed makes the same picture on each run. The pattern repeats every 192 bytes: 64
// random ones, or 16 pixels, then 128 bytes that take their value from the position. Byte 300 is
// in a plain run (300 / 64 = 4, 4 % 3 = 1) and gets 300 / 256 = 1.
std::vector<uint8_t> noisyPicture(int width, int height, unsigned seed) {
    std::mt19937 rnd(seed);
    std::vector<uint8_t> rgba(std::size_t(width) * height * 4);
    // Runs of one colour with noise between, as drawn pictures have.
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = (i / 64) % 3 == 0 ? uint8_t(rnd()) : uint8_t(i / 256);
    return rgba;
}

// Overwrites four bytes in place, lowest byte first, so 0x7fffffff is stored as ff ff ff 7f. The
// string must already reach at + 3, since nothing is appended.
void putWord(std::string& bytes, std::size_t at, uint32_t w) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = char((w >> (8 * i)) & 0xff);
}

TEST(PackedPicture, BandsOfAnyHeightGiveBackTheRowsInOrder) {
    const int width = 37, height = 53;
    const std::vector<uint8_t> rgba = noisyPicture(width, height, 1);
    const std::string packed = engine::packPicture(rgba.data(), width, height, 3);
    // One row at a time, a height that does not divide 53, the exact height, more than the height,
    // and 0, which must still deliver the whole picture.
    for (int bandRows : {1, 7, 53, 100, 0}) {
        std::vector<uint8_t> back(rgba.size(), 0);
        int nextRow = 0;
        std::string error;
        ASSERT_TRUE(engine::unpackPicture(packed, bandRows, [&](int firstRow, int rowCount, const uint8_t* band) {
            // nextRow is the sum of the rows received so far, so a skipped, repeated or reordered
            // band shows up here.
            EXPECT_EQ(firstRow, nextRow);
            nextRow += rowCount;
            std::memcpy(&back[std::size_t(firstRow) * width * 4], band, std::size_t(rowCount) * width * 4);
            return true;
        }, error)) << bandRows << ": " << error;
        EXPECT_EQ(nextRow, height) << bandRows;
        EXPECT_EQ(back, rgba) << bandRows;
    }
}

// A frame packed as our packer never would: its window far larger than the
// decoder keeps, so decoding it would need that much memory beside the texture.
std::string packedWithWideWindow(const std::vector<uint8_t>& rgba, int width, int height) {
    ZSTD_CCtx* c = ZSTD_createCCtx();
    // The setting is a power of two, so 4 more means a window 16 times as wide. zstd shrinks the
    // window to fit a small input, so the picture passed in has to be large too.
    ZSTD_CCtx_setParameter(c, ZSTD_c_windowLog, engine::kPackedPictureWindowLog + 4);
    std::string frame(ZSTD_compressBound(rgba.size()), '\0');
    frame.resize(ZSTD_compress2(c, frame.data(), frame.size(), rgba.data(), rgba.size()));
    ZSTD_freeCCtx(c);
    // Keeps only the 12 header bytes of a normally packed picture, so the size fields are right
    // and the frame's window is the one unusual thing.
    std::string out = engine::packPicture(rgba.data(), width, height, 1).substr(0, 12);
    return out + frame;
}

TEST(PackedPicture, DamagedPicturesAreRefusedWithAReason) {
    const int width = 64, height = 64;
    const std::vector<uint8_t> rgba = noisyPicture(width, height, 2);
    const std::string packed = engine::packPicture(rgba.data(), width, height, 3);
    // Each call changes a fresh copy of the packed picture, so a case carries just one wrong word.
    // The width is at byte 4 and the height at byte 8.
    auto withWord = [&](std::size_t at, uint32_t w) {
        std::string bytes = packed;
        putWord(bytes, at, w);
        return bytes;
    };
    std::string flipped = packed;
    // XOR with a nonzero value is sure to change the byte, and the middle of the data lies well
    // past the 12-byte header.
    flipped[packed.size() / 2] = char(flipped[packed.size() / 2] ^ 0x5a);
    // A picture larger than the decoder's window, packed with a wider one.
    const std::vector<uint8_t> big = noisyPicture(1024, 1024, 3);
    // The reason is only a part of the expected message, so the rest of the wording may change. A
    // height of 65 claims 64 * 65 * 4 = 16640 bytes where the pixels give 16384.
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"not one", "PNG and more", "not a packed picture"},
        {"cut in the header", packed.substr(0, 9), "truncated"},
        {"no width", withWord(4, 0), "impossible size"},
        {"an enormous height", withWord(8, 0x7fffffffu), "impossible size"},
        {"a height its pixels do not fill", withWord(8, height + 1), "do not match"},
        {"cut in its pixels", packed.substr(0, packed.size() - 5), "truncated"},
        {"bytes beyond its pixels", packed + "tail", "beyond its pixels"},
        {"its pixels scrambled", flipped, "damaged"},
        {"a window wider than the decoder keeps", packedWithWideWindow(big, 1024, 1024), "damaged"},
    };
    for (const Case& c : cases) {
        std::string error;
        int bands = 0;
        // The sink accepts every band, so a false result can only come from the picture itself.
        const bool ok = engine::unpackPicture(c.bytes, 16, [&](int, int, const uint8_t*) { return ++bands, true; }, error);
        EXPECT_FALSE(ok) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST(PackedPicture, ASinkThatRefusesStopsTheDecoding) {
    const std::vector<uint8_t> rgba = noisyPicture(8, 8, 4);
    const std::string packed = engine::packPicture(rgba.data(), 8, 8, 1);
    int bands = 0;
    std::string error;
    // The sink accepts the first band and refuses the second. Eight rows in bands of two could
    // give four calls, so a count of exactly 2 shows that none follows the refusal.
    EXPECT_FALSE(engine::unpackPicture(packed, 2, [&](int, int, const uint8_t*) { return ++bands < 2; }, error));
    EXPECT_EQ(bands, 2);
    EXPECT_NE(error.find("refused"), std::string::npos) << error;
}

}  // namespace
