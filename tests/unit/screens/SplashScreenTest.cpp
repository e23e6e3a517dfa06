// The studio logo: its scale at extreme windows, where the parts end up after
// their slides at several frame rates, and how long the splash lasts.
#include <algorithm>

#include "OpeningScreensFixture.h"
#include "common/PictureHelpers.h"
#include "engine/Files.h"
#include "flow/ScreenFlow.h"
#include "screens/LoadingScreen.h"
#include "screens/SplashLayout.h"
#include "screens/SplashScreen.h"

namespace {

struct ScaleCase {
    const char* name;
    engine::Size window;
    float expectedScale;
};

// Emblem 200 x 150 over halves of 300 x 80 and 260 x 100: the lower parts are
// 560 wide side by side, and the whole logo 250 high.
TEST(SplashLayout, TheLogoFitsSeventyPercentOfTheNarrowerWay) {
    const engine::Size top{200, 150}, left{300, 80}, right{260, 100};
    const ScaleCase cases[] = {
        {"very wide: the height limits", {3000, 500}, 0.7f * 500 / 250},
        {"very tall: the width limits", {500, 3000}, 0.7f * 500 / 560},
        {"landscape phone: the width limits", {1280, 720}, 0.7f * 1280 / 560},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SplashLayout layout = splashLayout(c.window, top, left, right);
        EXPECT_FLOAT_EQ(layout.scale, c.expectedScale);
        const float s = layout.scale, W = c.window.width, H = c.window.height;
        // The emblem sits on the taller half; the halves wait just outside the edges.
        EXPECT_FLOAT_EQ(layout.top.x, W / 2);
        EXPECT_FLOAT_EQ(layout.top.y, H / 2 + 100 * s / 2);
        EXPECT_FLOAT_EQ(layout.leftStart.x, -300 * s / 2);
        EXPECT_FLOAT_EQ(layout.rightStart.x, W + 260 * s / 2);
        EXPECT_FLOAT_EQ(layout.leftStart.y, H / 2 - 150 * s / 2);
        EXPECT_FLOAT_EQ(layout.rightStart.y, layout.leftStart.y);
        EXPECT_FLOAT_EQ(layout.speedLeft, W / 2 - 260 * s / 2 + 300 * s / 2);
        EXPECT_FLOAT_EQ(layout.speedRight, W / 2 + 260 * s / 2 - 300 * s / 2);
    }
}

class SplashScreenTest : public OpeningScreensTest, public testing::WithParamInterface<int> {
protected:
    float dt() const { return 1.0f / float(GetParam()); }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) director().stepFrame(dt());
    }
    SplashScreen* start(int width, int height) {
        useWindow(width, height);
        showPage(SplashScreen::create(), nullptr);
        return running<SplashScreen>();
    }
};

// Each half stops with its centre at W/2 - wR/2 and W/2 + wL/2, so they meet
// edge to edge, and the emblem is fully there before the splash ends, at any
// frame rate and in any window.
TEST_P(SplashScreenTest, ThePartsMeetEdgeToEdgeUnderAFullyOpaqueEmblem) {
    for (const engine::Size window : {engine::Size(1280, 720), engine::Size(960, 540), engine::Size(720, 1280)}) {
        SCOPED_TRACE(std::to_string(int(window.width)) + "x" + std::to_string(int(window.height)));
        SplashScreen* splash = start(int(window.width), int(window.height));
        ASSERT_NE(splash, nullptr);
        const engine::Sprite *left = splash->getLogoLeft(), *right = splash->getLogoRight();
        const float wL = left->getBoundingBox().size.width, wR = right->getBoundingBox().size.width;
        const float startLeft = left->getPositionX(), startRight = right->getPositionX();

        // Halfway through its half second the left half is on its way, the right one still waits.
        while (splash->getElapsed() + dt() <= 0.25f) step();
        EXPECT_GT(left->getPositionX(), startLeft);
        EXPECT_LT(left->getPositionX(), window.width / 2 - wR / 2);
        EXPECT_EQ(right->getPositionX(), startRight);

        while (splash->getElapsed() + dt() <= SplashScreen::kSeconds) step();
        ASSERT_EQ(running<SplashScreen>(), splash);
        EXPECT_NEAR(left->getPositionX(), window.width / 2 - wR / 2, 1e-3);
        EXPECT_NEAR(right->getPositionX(), window.width / 2 + wL / 2, 1e-3);
        EXPECT_NEAR(left->getBoundingBox().maxX(), right->getBoundingBox().minX(), 1e-3);
        EXPECT_EQ(left->getPositionY(), right->getPositionY());
        EXPECT_EQ(splash->getLogoTop()->getOpacity(), 255);
        director().reset();
    }
}

// The loading screen follows a little over two seconds in, at any frame rate;
// a tap in the middle changes nothing.
TEST_P(SplashScreenTest, LastsALittleOverTwoSecondsAndATapDoesNotShortenIt) {
    start(1280, 720);
    int frames = 0;
    while (running<SplashScreen>() && frames < 10 * GetParam()) {
        if (frames == GetParam()) backend.touchDown(640, 360);
        if (frames == GetParam() + 1) backend.touchUp(640, 360);
        step();
        ++frames;
    }
    ASSERT_NE(running<LoadingScreen>(), nullptr);
    const float seconds = float(frames) * dt();
    EXPECT_GT(seconds, SplashScreen::kSeconds);
    EXPECT_LE(seconds, SplashScreen::kSeconds + 1.5f * dt());
    EXPECT_TRUE(events("sound").empty()) << "the tap reached the loading screen early";
}

// A page shows the logo while the title's assets download: the title comes
// the frame after they are in, however long that takes, and does not wait for
// the rest of the assets.
TEST_P(SplashScreenTest, WaitsWhileTheTitlesAssetsAreStillArriving) {
    engine::Files& files = engine::Files::getInstance();
    files.expectAssets(kTitleAssets);
    files.expectAssets(kOtherAssets);
    start(1280, 720);
    step(int(3 * SplashScreen::kSeconds * float(GetParam())));
    EXPECT_NE(running<SplashScreen>(), nullptr);
    files.assetsArrived(kTitleAssets);
    step();
    EXPECT_NE(running<LoadingScreen>(), nullptr);
    files.assetsArrived(kOtherAssets);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, SplashScreenTest, testing::Values(30, 60, 144),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "fps"; });

}  // namespace
