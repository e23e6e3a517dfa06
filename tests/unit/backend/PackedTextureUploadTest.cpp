// A packed picture uploaded a frame's share at a time: the texture is made
// by a step of its own, then each step unpacks at least one band, and the
// finished texture shows the whole picture; a damaged picture fails part way
// and leaves no texture behind.
#include <gtest/gtest.h>

#include "backend/HeadlessBackend.h"
#include "engine/PackedPicture.h"

namespace engine {
namespace {

// 1024 x 600 straight RGBA, a different colour on every row, so a band put
// in the wrong place shows: three bands of 1 MiB (256 rows) and a bit.
constexpr int kWidth = 1024, kHeight = 600;

std::vector<uint8_t> stripes() {
    std::vector<uint8_t> rgba(std::size_t(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uint8_t* p = &rgba[(std::size_t(y) * kWidth + x) * 4];
            p[0] = uint8_t(y), p[1] = uint8_t(y >> 8), p[2] = uint8_t(x), p[3] = 255;
        }
    return rgba;
}

// The texture drawn over a view of its own size, read back.
Image drawn(HeadlessBackend& backend, uint32_t texture) {
    Quad q;
    q.corners[0] = {0, 0}, q.corners[1] = {float(kWidth), 0};
    q.corners[2] = {float(kWidth), float(kHeight)}, q.corners[3] = {0, float(kHeight)};
    q.uv[0] = {0, 1}, q.uv[1] = {1, 1}, q.uv[2] = {1, 0}, q.uv[3] = {0, 0};
    q.color = Color::white();
    backend.beginFrame(Color::black());
    backend.drawQuad(texture, q);
    backend.endFrame();
    Image frame;
    backend.readFrame(frame);
    return frame;
}

TEST(PackedTextureUploadTest, StepByStepTheTextureComesOutWhole) {
    HeadlessBackend backend(true);
    ASSERT_TRUE(backend.openView("upload", kWidth, kHeight));
    const std::vector<uint8_t> picture = stripes();
    PackedTextureUpload upload(backend, packPicture(picture.data(), kWidth, kHeight, 1), kWidth, kHeight);
    int steps = 0;
    while (!upload.step(0)) ASSERT_LT(++steps, 100);
    ASSERT_FALSE(upload.failed()) << upload.error();
    EXPECT_GE(steps, 2) << "the texture is made in a step of its own, then at least one band a step";
    const uint32_t texture = upload.takeHandle();
    ASSERT_NE(texture, 0u);
    EXPECT_EQ(upload.takeHandle(), 0u) << "handed over once";
    const Image frame = drawn(backend, texture);
    ASSERT_EQ(frame.rgba.size(), picture.size());
    EXPECT_TRUE(frame.rgba == picture) << "every band in its place";
}

TEST(PackedTextureUploadTest, ADamagedPictureFailsAndLeavesNoTexture) {
    const std::vector<uint8_t> picture = stripes();
    const std::string whole = packPicture(picture.data(), kWidth, kHeight, 1);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"a byte beyond its pixels", whole + '\0'},
        {"its compressed pixels changed", [&] {
             std::string b = whole;
             b[b.size() - 2] ^= 0x55;  // the checksum no longer matches
             return b;
         }()},
    };
    for (const auto& c : cases) {
        HeadlessBackend backend(true);
        ASSERT_TRUE(backend.openView("upload", 4, 4));
        const std::size_t before = backend.textureCount();
        PackedTextureUpload upload(backend, c.bytes, kWidth, kHeight);
        int steps = 0;
        while (!upload.step(1) && ++steps < 100) {
        }
        EXPECT_TRUE(upload.failed()) << c.what;
        EXPECT_FALSE(upload.error().empty()) << c.what;
        EXPECT_EQ(upload.takeHandle(), 0u) << c.what;
        EXPECT_EQ(backend.textureCount(), before) << c.what << ": the half-made texture is gone";
    }
}

}  // namespace
}  // namespace engine
