// Screenshots of the game drawn by the software rasteriser, compared pixel by
// pixel with the same frames drawn by the reference rasteriser it replaced
// (the per-pixel float implementation, kept in ReferenceRasterizer). Both
// draw the very same quads from the very same textures, captured from the
// running game (a level of each of the four modes), so the comparison stays
// true as the game's art changes.
//
// Tolerance: the integer arithmetic rounds at other steps (8-bit bilinear
// weights, tint and blend each rounded to nearest). A channel may differ by
// at most 2 of 255, except on one pixel in 10,000 where sharp detail is
// magnified (at most 8 there), and by less than 0.1 on average.
#include <gtest/gtest.h>

#include <cstdlib>

#include "GameFrame.h"
#include "HarnessDriver.h"
#include "ReferenceRasterizer.h"
#include "backend/SoftwareRasterizer.h"

namespace {

constexpr int kUsualDifference = 2;
// The sharp outlines of the background's lollipops, scaled to cover a tablet
// (the cat standing aside leaves one in view), come out 3 apart on a
// little over a ten-thousandth of the frame.
constexpr double kShareBeyondUsual = 2e-4;
constexpr int kMaxChannelDifference = 8;
constexpr double kMaxMeanDifference = 0.1;

// Draws a captured frame with a rasteriser of either kind.
template <typename Raster>
engine::Image draw(Raster& raster, const support::GameFrame& frame) {
    raster.resize(frame.width, frame.height);
    std::map<uint32_t, uint32_t> handles;
    for (const auto& [captured, image] : frame.textures) handles[captured] = raster.createTexture(image);
    raster.clear(frame.clear);
    for (const support::CapturedQuad& q : frame.quads) {
        raster.setBlendMode(q.blend);
        raster.drawQuad(q.texture ? handles.at(q.texture) : 0, q.quad);
    }
    engine::Image out;
    raster.read(out);
    return out;
}

struct Difference {
    int maxChannel = 0;
    double meanChannel = 0;
    long pixelsDiffering = 0;
    long pixelsBeyondUsual = 0;
};

Difference compare(const engine::Image& a, const engine::Image& b) {
    Difference d;
    long sum = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        int most = 0;
        for (int c = 0; c < 4; ++c) {
            const int delta = std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c]));
            most = std::max(most, delta);
            sum += delta;
        }
        d.maxChannel = std::max(d.maxChannel, most);
        d.pixelsDiffering += most != 0;
        d.pixelsBeyondUsual += most > kUsualDifference;
    }
    d.meanChannel = a.rgba.empty() ? 0 : double(sum) / double(a.rgba.size());
    return d;
}

TEST(ScreenshotComparison, TheGameLooksTheSameAsWithTheReferenceRasteriser) {
    const auto dir = e2e::freshFolder();
    struct Case {
        const char* name;
        support::GameFrameRequest request;
    };
    auto level = [&](const char* mode, int number, int width, int height) {
        support::GameFrameRequest r;
        r.assetDir = SUGARTRAIL_ASSET_DIR;
        r.dataDir = (dir / "data").string();
        r.mode = mode;
        r.level = number;
        r.width = width;
        r.height = height;
        return r;
    };
    const Case cases[] = {
        {"arcade-124-path", support::pathBeingDrawn(SUGARTRAIL_ASSET_DIR, (dir / "data").string())},
        {"arcade-5-phone", level("arcade", 5, 720, 1280)},
        {"arcade-30-tablet", level("arcade", 30, 1024, 768)},
        {"arcade-124-opening", [&] {
             auto r = level("arcade", 124, 1280, 720);
             r.framesBefore = 2;  // the first frames of the level
             return r;
         }()},
        // The other modes draw what Arcade does not: the clock, the dark
        // cover with its lit tiles, the fake candies.
        {"time-40", level("time", 40, 1280, 720)},
        {"dark-50", level("dark", 50, 1280, 720)},
        {"trap-50-phone", level("trap", 50, 720, 1280)},
    };
    for (const Case& c : cases) {
        support::GameFrame frame;
        std::string error;
        ASSERT_TRUE(support::captureGameFrame(c.request, frame, error)) << c.name << ": " << error;
        engine::SoftwareRasterizer after;
        rendertest::ReferenceRasterizer before;
        const engine::Image afterShot = draw(after, frame), beforeShot = draw(before, frame);
        // Kept beside the test's other files for a look (removed when every test passes).
        engine::encodePng(beforeShot, (dir / (std::string(c.name) + "-before.png")).string());
        engine::encodePng(afterShot, (dir / (std::string(c.name) + "-after.png")).string());

        ASSERT_EQ(afterShot.rgba.size(), beforeShot.rgba.size()) << c.name;
        const Difference d = compare(afterShot, beforeShot);
        EXPECT_LE(d.maxChannel, kMaxChannelDifference) << c.name;
        EXPECT_LE(double(d.pixelsBeyondUsual), kShareBeyondUsual * frame.width * frame.height) << c.name;
        EXPECT_LT(d.meanChannel, kMaxMeanDifference) << c.name;
        std::printf("%s: %zu quads, %ld of %d pixels differ (%ld by more than %d), by at most %d, mean %.4f\n",
                    c.name, frame.quads.size(), d.pixelsDiffering, frame.width * frame.height, d.pixelsBeyondUsual,
                    kUsualDifference, d.maxChannel, d.meanChannel);
    }
}

}  // namespace
