// The title screen's "Tap to play": it fades out over about a second and
// comes back at once.
#include "OpeningScreensFixture.h"
#include "common/PictureHelpers.h"
#include "engine/Files.h"
#include "engine/Runner.h"
#include "flow/ScreenFlow.h"
#include "screens/LoadingScreen.h"
#include "screens/StartScreen.h"

namespace {

TEST(LoadingBlink, FadesByWholeStepsAndJumpsBackToFullOnceBelowZero) {
    const struct {
        int opacity;
        float dt;
        int next;
    } cases[] = {
        {255, 1 / 60.0f, 250},  // 250.75 cut to a whole number
        {250, 1 / 60.0f, 245},
        {5, 1 / 60.0f, 0},      // 0.75 is not below 0 yet
        {4, 1 / 60.0f, 255},    // -0.25: back to full at once
        {0, 1 / 144.0f, 255},
        {255, 1 / 30.0f, 246},
        {255, 0, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.opacity) + " at dt " + std::to_string(c.dt));
        EXPECT_EQ(LoadingScreen::nextBlinkOpacity(uint8_t(c.opacity), c.dt), c.next);
    }
}

class LoadingScreenTest : public OpeningScreensTest {};

// On the screen itself: one blink goes down step by step to 0 and back to 255
// in between 0.8 and 1 second, then starts again.
TEST_F(LoadingScreenTest, TheTapLabelBlinksAboutOnceASecond) {
    showPage(LoadingScreen::create(), nullptr);
    auto* tap = running<LoadingScreen>() ? running<LoadingScreen>()->getChildByName("tap") : nullptr;
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->getOpacity(), 255);
    int frames = 0, last = 255;
    bool reachedZero = false;
    for (;;) {
        frame();
        ++frames;
        if (tap->getOpacity() > last) break;
        reachedZero = reachedZero || tap->getOpacity() == 0;
        last = tap->getOpacity();
    }
    EXPECT_TRUE(reachedZero);
    EXPECT_EQ(tap->getOpacity(), 255);
    EXPECT_GE(frames, 48);
    EXPECT_LE(frames, 60);
}

// A page shows the title before the big sheet is in: a tap then sounds at
// once and the title stays, blinking, until the pictures of the main menu
// are in; the menu follows without another tap.
TEST_F(LoadingScreenTest, ATapBeforeTheRestOfThePicturesWaitsForThem) {
    gametest::writeStandInTitleSheet(data, {"Background.png", "title.png", "Rope.png", "loading.png"});
    engine::Files& files = engine::Files::getInstance();
    files.expectAssets(kOtherAssets);
    Database::getInstance().Write();  // a returning player: the tap opens the main menu
    showPage(LoadingScreen::create(), nullptr);
    frame(3);
    const engine::Vec2 centre{640, 360};
    tap(centre);
    EXPECT_EQ(events("sound", "button_pressed").size(), 1u);
    EXPECT_EQ(events("sound", "button_release").size(), 1u);
    frame(120);
    ASSERT_NE(running<LoadingScreen>(), nullptr);
    EXPECT_NE(engine::dumpNodeJson(*running<LoadingScreen>()).find("\"waitingForPictures\": true"), std::string::npos);
    // A second tap while it waits sounds too, and changes nothing else.
    tap(centre);
    EXPECT_EQ(events("sound", "button_release").size(), 2u);

    EXPECT_TRUE(events("log", "is missing").empty()) << "a picture was looked for before its sheet came";

    files.assetsArrived(kOtherAssets);
    frame(60);
    EXPECT_NE(running<StartScreen>(), nullptr);
}

}  // namespace
