/*
 * Draws quads into a small SoftwareRasterizer and compares the pixels read back with colours
 * worked out by hand. The fixture gives each test its own 8 x 6 black target, so blend modes and
 * textures do not carry over from one test to the next. Quads are placed with y up while image
 * rows count from the top, so on this target the pixel at height y is in row 5 - y. Texture handle
 * 0 means a plain coloured quad, and it is also what a refused texture returns.
 */
#include "backend/SoftwareRasterizer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "RectQuad.h"
#include "engine/PackedPicture.h"

namespace engine {
namespace {

// The caller keeps x and row inside the image, as nothing is checked here. For x = 1, row = 4 in
// an image 8 wide the bytes start at (4 * 8 + 1) * 4 = 132.
Color pixelAt(const Image& img, int x, int row) {
    const uint8_t* p = &img.rgba[(static_cast<std::size_t>(row) * img.width + x) * 4];
    return Color(p[0], p[1], p[2], p[3]);
}

// Fills all w * h pixels with four bytes each, so the result has the full length createTexture
// asks for.
Image solidImage(int w, int h, Color c) {
    Image img;
    img.width = w;
    img.height = h;
    for (int i = 0; i < w * h; ++i) img.rgba.insert(img.rgba.end(), {c.r, c.g, c.b, c.a});
    return img;
}

class SoftwareRasterizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        raster.resize(8, 6);
        raster.clear(Color::black());
    }
    // Returns a copy of the target as it is now; after more drawing the tests have to call it
    // again.
    Image frame() {
        Image img;
        raster.read(img);
        return img;
    }
    SoftwareRasterizer raster;
};

TEST_F(SoftwareRasterizerTest, ColourQuadCoversExactlyItsPixelsWithYUp) {
    // Design rectangle x 2..5, y 1..3 on a 6-high target: rows 3..4 from the top.
    raster.drawQuad(0, rectQuad(2, 1, 3, 2, Color(255, 0, 0)));
    Image img = frame();
    for (int row = 0; row < 6; ++row) {
        for (int x = 0; x < 8; ++x) {
            // The upper bounds are exclusive: the quad covers columns 2, 3 and 4 in rows 3 and 4,
            // six pixels, and the neighbours sharing an edge with it stay black.
            bool inside = x >= 2 && x < 5 && row >= 3 && row < 5;
            EXPECT_EQ(pixelAt(img, x, row), inside ? Color(255, 0, 0) : Color::black()) << x << "," << row;
        }
    }
}

TEST_F(SoftwareRasterizerTest, TextureLandsTopRowFirstAndUnflipped) {
    // 2x2 texture: top row red, green; bottom row blue, white.
    Image tex;
    tex.width = tex.height = 2;
    tex.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    uint32_t handle = raster.createTexture(tex);
    // Handle 0 would draw a plain white quad instead of the texture, so the test stops here if the
    // upload was refused.
    ASSERT_NE(handle, 0u);
    raster.drawQuad(handle, rectQuad(0, 0, 2, 2));  // one texel per pixel, bottom-left of the target
    Image img = frame();
    // Pixel centres fall on texel centres, so bilinear filtering mixes nothing and the colours can
    // be compared exactly. The texture's top row lands in row 4, its bottom row in row 5.
    EXPECT_EQ(pixelAt(img, 0, 4), Color(255, 0, 0));
    EXPECT_EQ(pixelAt(img, 1, 4), Color(0, 255, 0));
    EXPECT_EQ(pixelAt(img, 0, 5), Color(0, 0, 255));
    EXPECT_EQ(pixelAt(img, 1, 5), Color(255, 255, 255));
}

TEST_F(SoftwareRasterizerTest, BilinearSamplingBlendsNeighbouringTexels) {
    Image tex;
    tex.width = 2;
    tex.height = 1;
    tex.rgba = {0, 0, 0, 255, 255, 255, 255, 255};
    uint32_t handle = raster.createTexture(tex);
    raster.drawQuad(handle, rectQuad(0, 0, 8, 1));  // stretched 4x: a ramp from black to white
    Image img = frame();
    EXPECT_EQ(pixelAt(img, 0, 5), Color::black());
    EXPECT_EQ(pixelAt(img, 7, 5), Color::white());
    // Pixel x samples the texels at (x + 0.5) / 4 - 0.5. That is -0.375 for x = 0 and 1.375 for x
    // = 7, both held at the end texels, and 0.375 for x = 3, about 96 of 255. The wide limits
    // below leave room for rounding.
    for (int x = 1; x < 8; ++x) EXPECT_GE(pixelAt(img, x, 5).r, pixelAt(img, x - 1, 5).r);
    EXPECT_GT(pixelAt(img, 3, 5).r, 60);
    EXPECT_LT(pixelAt(img, 3, 5).r, 200);
}

TEST_F(SoftwareRasterizerTest, BlendingOpacityTintAndTransparentTexels) {
    struct Case {
        const char* what;
        Color texel;       // straight alpha
        Color quadColor;   // tint and opacity
        Color expected;    // over black
    };
    // The texel's alpha and the quad's both weigh the colour: red 255 at alpha 128 over black
    // gives 255 * 128 / 255 = 128.
    const Case cases[] = {
        {"half opacity", Color(255, 255, 255, 255), Color(255, 255, 255, 128), Color(128, 128, 128)},
        {"half transparent texel", Color(255, 0, 0, 128), Color::white(), Color(128, 0, 0)},
        {"tint multiplies", Color(255, 255, 255, 255), Color(255, 128, 0, 255), Color(255, 128, 0)},
        {"invisible texel leaves the background", Color(255, 255, 255, 0), Color::white(), Color::black()},
        {"zero opacity draws nothing", Color(255, 255, 255, 255), Color(255, 255, 255, 0), Color::black()},
    };
    for (const Case& c : cases) {
        // Without a fresh background each case would be blended over the one before.
        raster.clear(Color::black());
        uint32_t handle = raster.createTexture(solidImage(2, 2, c.texel));
        raster.drawQuad(handle, rectQuad(0, 0, 8, 6, c.quadColor));
        Color got = pixelAt(frame(), 4, 3);
        // The colours may be off by one from rounding, but alpha must be exact: an opaque target
        // stays opaque whatever is blended onto it.
        EXPECT_NEAR(got.r, c.expected.r, 1) << c.what;
        EXPECT_NEAR(got.g, c.expected.g, 1) << c.what;
        EXPECT_NEAR(got.b, c.expected.b, 1) << c.what;
        EXPECT_EQ(got.a, 255) << c.what;
    }
}

TEST_F(SoftwareRasterizerTest, HalfTransparentNeighboursDoNotDoubleBlendTheirSharedEdge) {
    // Two translucent tiles side by side, and a rotated quad whose diagonal
    // splits it in two triangles: every covered pixel is blended exactly once.
    // The shared edge x = 4.5 runs through pixel centres.
    raster.drawQuad(0, rectQuad(0, 0, 4.5f, 6, Color(255, 255, 255, 128)));
    // Column 4 has its centre at 4.5, exactly on the edge of both tiles, so just one of them may
    // take it.
    raster.drawQuad(0, rectQuad(4.5f, 0, 3.5f, 6, Color(255, 255, 255, 128)));
    Image img = frame();
    // A pixel blended twice would come to about 128 + 128 * 127 / 255 = 192, and one that neither
    // tile took would stay 0.
    for (int row = 0; row < 6; ++row)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(pixelAt(img, x, row).r, 128) << x << "," << row;

    raster.resize(40, 40);
    raster.clear(Color::black());
    Quad diamond;
    diamond.corners[0] = {20.5f, 2};  // the split diagonal x = 20.5 runs through pixel centres
    diamond.corners[1] = {38, 20};
    diamond.corners[2] = {20.5f, 38};
    diamond.corners[3] = {2, 20};
    diamond.color = Color(255, 255, 255, 128);
    raster.drawQuad(0, diamond);
    img = frame();
    for (int row = 0; row < 40; ++row)
        for (int x = 0; x < 40; ++x) {
            uint8_t r = pixelAt(img, x, row).r;
            // Outside the diamond 0 is right and inside it 128; anything else, such as 192, is a
            // pixel blended by both triangles.
            EXPECT_TRUE(r == 0 || r == 128) << x << "," << row << " = " << int(r);
        }
    // A gap along the diagonal would read 0 and pass the loop, so a pixel whose centre lies on the
    // diagonal is checked by itself.
    EXPECT_EQ(pixelAt(img, 20, 20).r, 128);
}

TEST_F(SoftwareRasterizerTest, AdditiveBlendingAddsLight) {
    raster.clear(Color(100, 0, 0));
    raster.setBlendMode(BlendMode::Additive);
    raster.drawQuad(0, rectQuad(0, 0, 8, 6, Color(100, 50, 0, 255)));
    // 100 + 100 = 200 and 0 + 50 = 50; ordinary blending of this opaque quad would have left (100,
    // 50, 0).
    EXPECT_EQ(pixelAt(frame(), 0, 0), Color(200, 50, 0));
}

TEST_F(SoftwareRasterizerTest, MirroredAndOffscreenQuadsAreSafe) {
    // Negative scale reverses the winding; it must still fill.
    Quad mirrored = rectQuad(1, 1, 2, 2, Color(0, 255, 0));
    // Swapping left and right corners in both pairs mirrors the quad in x. It covers the same
    // pixels with its corners running the other way round.
    std::swap(mirrored.corners[0], mirrored.corners[1]);
    std::swap(mirrored.corners[2], mirrored.corners[3]);
    raster.drawQuad(0, mirrored);
    EXPECT_EQ(pixelAt(frame(), 1, 4), Color(0, 255, 0));
    // Far outside the target, degenerate, or with an unknown texture: nothing drawn, no crash.
    raster.drawQuad(0, rectQuad(-1000, -1000, 5000, 5000, Color(0, 0, 255)));
    raster.drawQuad(0, rectQuad(3, 3, 0, 4, Color(255, 0, 0)));
    raster.drawQuad(12345, rectQuad(0, 0, 8, 6, Color(255, 0, 0)));
    // Neither 1e30 nor the NaN below fits an int, and converting such a value to one is undefined
    // in C++.
    raster.drawQuad(0, rectQuad(1e30f, -1e30f, 1e30f, 1e30f, Color(255, 0, 0)));
    raster.drawQuad(0, rectQuad(std::nanf(""), 0, 4, 4, Color(255, 0, 0)));
    // The huge blue quad reaches from -1000 to 4000 and fills the whole target. The quads after it
    // are red, so this pixel shows whether they left it alone.
    EXPECT_EQ(pixelAt(frame(), 3, 2), Color(0, 0, 255));
}

TEST_F(SoftwareRasterizerTest, MalformedTexturesAreRefused) {
    Image empty;
    EXPECT_EQ(raster.createTexture(empty), 0u);
    Image truncated = solidImage(4, 4, Color::white());
    // A 4 x 4 image needs 64 bytes; with 10 left, its size promises more pixels than it holds.
    truncated.rgba.resize(10);
    EXPECT_EQ(raster.createTexture(truncated), 0u);
    uint32_t ok = raster.createTexture(solidImage(1, 1, Color::white()));
    EXPECT_TRUE(raster.hasTexture(ok));
    raster.destroyTexture(ok);
    EXPECT_FALSE(raster.hasTexture(ok));
}

// A 2 x 2 picture of four colours, one of them half transparent.
Image fourColours() {
    Image img;
    img.width = img.height = 2;
    img.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 128, 250, 250, 250, 255};
    return img;
}

std::string packed(const Image& img) { return packPicture(img.rgba.data(), img.width, img.height, 1); }

TEST_F(SoftwareRasterizerTest, APackedTextureIsDecodedWhenFirstDrawnAndLooksLikeTheSamePictureUploaded) {
    const Image picture = fourColours();
    // The reference picture comes from a second rasteriser given the same pixels unpacked.
    // Stretching 2 x 2 texels over 6 x 4 pixels brings filtering and the half transparent texel
    // into the comparison, which is byte for byte.
    SoftwareRasterizer direct;
    direct.resize(8, 6);
    direct.clear(Color::black());
    direct.drawQuad(direct.createTexture(picture), rectQuad(1, 1, 6, 4));
    Image expected;
    direct.read(expected);

    const uint32_t texture = raster.createPackedTexture(packed(picture), 2, 2);
    ASSERT_NE(texture, 0u);
    raster.drawQuad(texture, rectQuad(1, 1, 6, 4));
    raster.drawQuad(texture, rectQuad(1, 1, 6, 4, Color(0, 0, 0, 0)));  // drawn again: decoded once, nothing added
    EXPECT_EQ(frame().rgba, expected.rgba);
}

TEST_F(SoftwareRasterizerTest, DamagedPackedTexturesAreRefusedOrDrawnTransparent) {
    const std::string whole = packed(fourColours());
    EXPECT_EQ(raster.createPackedTexture(whole.substr(0, whole.size() - 3), 2, 2), 0u) << "cut short";
    EXPECT_EQ(raster.createPackedTexture(whole + "x", 2, 2), 0u) << "bytes beyond the picture";
    EXPECT_EQ(raster.createPackedTexture(whole, 2, 3), 0u) << "not the size its header gives";
    EXPECT_EQ(raster.createPackedTexture("not a picture", 2, 2), 0u);

    // Its structure whole but its pixels scrambled: found only when decoded.
    std::string scrambled = whole;
    // XOR with a value other than zero is sure to change the byte, while the length stays the
    // same.
    scrambled[scrambled.size() - 6] = char(scrambled[scrambled.size() - 6] ^ 0x41);
    const uint32_t texture = raster.createPackedTexture(scrambled, 2, 2);
    ASSERT_NE(texture, 0u);
    raster.drawQuad(texture, rectQuad(0, 0, 8, 6));
    // The quad covers the whole target in white, so the black left here shows that the texture was
    // drawn as transparent.
    EXPECT_EQ(pixelAt(frame(), 4, 3), Color::black()) << "nothing of a damaged picture reaches the frame";
}

}  // namespace
}  // namespace engine
