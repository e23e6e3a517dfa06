// The packed sprite sheet: what the right key gets back, and the clear errors
// a wrong key, a cut file or a damaged file give instead of garbage.
#include <gtest/gtest.h>

#include <random>

#include "engine/TextureCipher.h"

namespace {

// The two keys differ only in the lowest bit of their last word, the smallest difference a key can
// have.
const uint32_t kKeyA[4] = {0x01234567u, 0x89abcdefu, 0xfedcba98u, 0x76543210u};
const uint32_t kKeyB[4] = {0x01234567u, 0x89abcdefu, 0xfedcba98u, 0x76543211u};

// A fixed seed gives the same bytes on every run, so a failing length can be repeated.
std::string randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 rnd(seed);
    std::string s(n, '\0');
    for (char& c : s) c = char(rnd() & 0xff);
    return s;
}

TEST(TextureCipher, RoundTripsEveryLengthAroundTheBlockSize) {
    // The key is set apart from the encrypt and decrypt calls and stays in force for them, so each
    // test sets its own before packing.
    engine::setCipherKey(kKeyA);
    for (std::size_t n : {0u, 1u, 7u, 8u, 9u, 16u, 1001u, 70000u}) {
        const std::string plain = randomBytes(n, unsigned(n));
        const std::string packed = engine::encryptTexture(plain);
        ASSERT_TRUE(engine::isPackedTexture(packed)) << n;
        // Shorter texts are left out because a byte or two may turn up in the packed data by
        // chance, and an empty string is found in any string.
        if (n >= 16) {
            EXPECT_EQ(packed.find(plain.substr(0, 16)), std::string::npos) << n;
        }
        std::string back, error;
        ASSERT_TRUE(engine::decryptTexture(packed, back, error)) << n << ": " << error;
        EXPECT_EQ(back, plain) << n;
    }
}

// Packing may depend on nothing but the bytes and the key, so no random or time-based value can go
// into the output.
TEST(TextureCipher, SameBytesAndKeyGiveTheSameFile) {
    engine::setCipherKey(kKeyA);
    const std::string plain = randomBytes(500, 3);
    EXPECT_EQ(engine::encryptTexture(plain), engine::encryptTexture(plain));
}

TEST(TextureCipher, WrongKeyIsReportedAsSuch) {
    engine::setCipherKey(kKeyA);
    const std::string packed = engine::encryptTexture(randomBytes(300, 5));
    engine::setCipherKey(kKeyB);  // differs in one bit
    // The old content shows whether a refused call empties its output.
    std::string plain = "left over", error;
    EXPECT_FALSE(engine::decryptTexture(packed, plain, error));
    EXPECT_TRUE(plain.empty());
    EXPECT_NE(error.find("key"), std::string::npos) << error;
}

TEST(TextureCipher, DamagedFilesAreRefusedWithAReason) {
    engine::setCipherKey(kKeyA);
    const std::string packed = engine::encryptTexture(randomBytes(300, 9));
    std::string flipped = packed;
    flipped[200] = char(flipped[200] ^ 0x10);
    // The reason must fit the damage. Ten bytes of a packed file are enough to recognise it, so
    // that case is truncated, while an empty file or a real PNG signature is not a packed texture
    // at all.
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"one bit flipped", flipped, "corrupt"},
        {"cut short", packed.substr(0, packed.size() - 1), "truncated"},
        {"cut in the header", packed.substr(0, 10), "truncated"},
        {"a plain picture", std::string("\x89PNG\r\n\x1a\n rest", 13), "not a packed"},
        {"empty", std::string(), "not a packed"},
    };
    for (const Case& c : cases) {
        std::string plain, error;
        EXPECT_FALSE(engine::decryptTexture(c.bytes, plain, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_TRUE(plain.empty()) << c.what;
    }
}

}  // namespace
