/*
 * Checks the picture codec by sending images through real files. The encoder writes to a path
 * while the decoder takes bytes from memory, so each test reads its scratch file back before
 * removing it. Good pictures must return with their size and pixels, and bad input must be refused
 * on either side.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "backend/Backend.h"

namespace engine {
namespace {

// A scratch file of this process, so parallel test runs never collide.
std::string scratchPath(const std::string& name) {
    // The process id keeps runs apart, but tests in one process share it, so each must pass a
    // different name.
    return (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "_" + name)).string();
}

// A file that cannot be opened gives an empty string and no error of its own.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(ImageCodecTest, PngRoundTripKeepsEveryPixelAndAlpha) {
    Image img;
    img.width = 3;
    img.height = 2;
    // The third pixel is blue with alpha 0. Colour multiplied by alpha on the way would come back
    // black, so this pixel shows that alpha stays straight.
    img.rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 40, 255, 255, 255, 255, 0, 0, 0, 255};
    auto path = scratchPath("codec_roundtrip_test.png");
    ASSERT_TRUE(encodePng(img, path));
    Image back;
    std::string error;
    ASSERT_TRUE(decodeImage(readAll(path), back, error)) << error;
    std::filesystem::remove(path);
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, img.rgba);
}

TEST(ImageCodecTest, JpegDecodesToOpaquePixelsOfTheRightColour) {
    // A flat 8x4 orange picture saved as JPEG by the same library family.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 240, 140, 20, 255));
    auto path = scratchPath("codec_test.jpg");
    ASSERT_EQ(IMG_SaveJPG(surface, path.c_str(), 95), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    Image img;
    std::string error;
    ASSERT_TRUE(decodeImage(readAll(path), img, error)) << error;
    std::filesystem::remove(path);
    ASSERT_EQ(img.width, 8);
    ASSERT_EQ(img.height, 4);
    // JPEG is lossy, so colours may be off by up to 8. It stores no alpha, so that must be exactly
    // 255.
    EXPECT_NEAR(img.rgba[0], 240, 8);
    EXPECT_NEAR(img.rgba[1], 140, 8);
    EXPECT_NEAR(img.rgba[2], 20, 8);
    EXPECT_EQ(img.rgba[3], 255);
}

TEST(ImageCodecTest, GarbageAndEmptyDataAreClearErrors) {
    Image out;
    std::string error;
    EXPECT_FALSE(decodeImage("", out, error));
    EXPECT_FALSE(error.empty());
    // Without this, the message from the empty input would satisfy the next check.
    error.clear();
    EXPECT_FALSE(decodeImage("this is not a picture at all", out, error));
    EXPECT_FALSE(error.empty());
    // A truncated PNG: the real signature and header, then nothing.
    Image img;
    img.width = img.height = 4;
    img.rgba.assign(64, 200);
    auto path = scratchPath("codec_truncated_test.png");
    ASSERT_TRUE(encodePng(img, path));
    std::string bytes = readAll(path);
    std::filesystem::remove(path);
    // The signature takes 8 bytes and the header chunk 25, so a cut at 40 falls just inside the
    // chunk that follows.
    EXPECT_FALSE(decodeImage(bytes.substr(0, 40), out, error));
}

TEST(ImageCodecTest, EncodeRefusesMalformedImages) {
    Image img;
    img.width = 2;
    img.height = 2;
    // A 2 x 2 picture needs 16 bytes. The mismatch must be found before the file is created, as no
    // file may be left behind.
    img.rgba.resize(3);
    auto path = scratchPath("codec_malformed_test.png");
    EXPECT_FALSE(encodePng(img, path));
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace engine
