// The game's own ads in-process: the banner for position 0, the full-screen
// ad that holds the game, takes every touch and key, offers its close button
// after three seconds, and reports its closing once through the main thread.
#include "AdsFixture.h"
#include "ads/HouseAdKit.h"
#include "ads/HouseBanner.h"
#include "engine/Director.h"
#include "engine/Input.h"

namespace {

// The house kit on top of the ads fixture, with a listening layer in the scene as the game.
// Whatever the ads let through is appended to `heard`, so an empty string means that they kept all
// the input to themselves.
class HouseAdsTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        // The base TearDown uninstalls the kit again, so this class needs no TearDown of its own.
        installAdKit(std::make_unique<HouseAdKit>());
        // A screen that notes the touches and keys it hears.
        game = engine::Layer::create();
        auto* touches = engine::TouchListener::create();
        // The comma operator notes the touch and then returns true. Only the beginning is noted,
        // so one tap that gets through adds exactly one 't'.
        touches->onTouchBegan = [this](const engine::Touch&) { return heard += 't', true; };
        game->addTouchListener(touches);
        auto* keys = engine::KeyListener::create();
        keys->onKeyReleased = [this](int) { heard += 'k'; };
        game->addKeyListener(keys);
        scene->addChild(game, 0, "start");
    }
    // Ads hang from the Director's top node and not from the running scene, so child() would not
    // find them. Null when no such ad is up.
    engine::Node* above(const char* name) const { return director().getTopNode()->getChildByName(name); }
    engine::Node* fullScreenAd() const { return above(HouseAdKit::kFullScreenName); }
    // Injected input arrives with the next frame, so press and release each get one of their own:
    // a tap takes two frames.
    void tap(float x, float y) {
        backend.touchDown(x, y);
        frame();
        backend.touchUp(x, y);
        frame();
    }
    void backKey() {
        backend.key(engine::KEY_BACK);
        frame();
    }
    // Where the close button is: the top right corner.
    static constexpr float kCloseX = 1280 - 0.09f * 720, kCloseY = 720 - 0.09f * 720;

    engine::Layer* game = nullptr;
    std::string heard;
};

}  // namespace

TEST_F(HouseAdsTest, TheBannerIsForPositionZeroAndKeepsTheTouchesOnIt) {
    showBannerAd(1);
    EXPECT_EQ(above(HouseAdKit::kBannerName), nullptr) << "only the bottom position has a banner";
    showBannerAd(0);
    showBannerAd(0);
    ASSERT_NE(above(HouseAdKit::kBannerName), nullptr);
    EXPECT_EQ(director().getTopNode()->getChildrenCount(), 1u) << "one banner, however often it is asked for";

    // With y pointing up the banner covers the bottom strip: half its height is inside it, five
    // units above its height is just outside.
    const float strip = HouseBanner::heightFor(720);
    tap(640, strip / 2);
    EXPECT_EQ(heard, "") << "a touch on the banner does not reach the game";
    tap(640, strip + 5);
    EXPECT_EQ(heard, "t");

    hideBannerAd(0);
    EXPECT_EQ(above(HouseAdKit::kBannerName), nullptr);
}

TEST_F(HouseAdsTest, TheFullScreenAdHoldsTheGameAndClosesByItsButtonOnlyAfterThreeSeconds) {
    Database::getInstance().setLife(3);
    showFullScreenAd();
    // A second request while the ad is up must neither stack another ad nor lead to a second
    // report.
    showFullScreenAd();
    ASSERT_NE(fullScreenAd(), nullptr);
    EXPECT_EQ(director().getTopNode()->getChildrenCount(), 1u) << "one ad, one report";
    EXPECT_TRUE(scene->isPaused()) << "the game stands still under the ad";

    // The tap and the back key take three frames together, a twentieth of a second, so the ad is
    // still far from its three seconds.
    tap(kCloseX, kCloseY);
    backKey();
    EXPECT_NE(fullScreenAd(), nullptr) << "the ad cannot be closed in its first three seconds";
    EXPECT_FALSE(fullScreenAd()->getChildByName("close")->isVisible());
    // 3 + 190 frames at 60 a second are about 3.2 seconds, just past the 180 frames of the wait.
    frame(190);
    EXPECT_TRUE(fullScreenAd()->getChildByName("close")->isVisible());
    EXPECT_FALSE(fullScreenAd()->getChildByName("countdown")->isVisible());

    tap(kCloseX - 300, kCloseY);
    EXPECT_NE(fullScreenAd(), nullptr) << "a tap beside the button changes nothing";
    EXPECT_EQ(adEvents("closed"), 0);

    tap(kCloseX, kCloseY);
    EXPECT_EQ(fullScreenAd(), nullptr);
    EXPECT_FALSE(scene->isPaused());
    EXPECT_EQ(heard, "") << "the game heard nothing while the ad was up";
    // Handed over during the frame's input, the report is taken right after it.
    EXPECT_EQ(adEvents("closed"), 1);
    // Two more frames would bring out a second report if one were still queued.
    frame(2);
    EXPECT_EQ(adEvents("closed"), 1);
    EXPECT_EQ(Database::getInstance().getLife(), 4);
}

TEST_F(HouseAdsTest, TheBackKeyClosesItOnceItMayBeClosed) {
    showFullScreenAd();
    frame(190);
    backKey();
    EXPECT_EQ(fullScreenAd(), nullptr);
    frame(2);
    EXPECT_EQ(adEvents("closed"), 1);
    EXPECT_EQ(heard, "") << "the back key that closed the ad is not the game's";
}

TEST_F(HouseAdsTest, TheHarnessReportTakesTheAdAwayAndReportsOnce) {
    showFullScreenAd();
    // Half a second in, when the player could not close the ad yet: the script's report does not
    // wait for the button.
    frame(30);
    reportAdClosedByScript();
    EXPECT_EQ(fullScreenAd(), nullptr);
    EXPECT_FALSE(scene->isPaused());
    frame(3);
    EXPECT_EQ(adEvents("closed"), 1);

    reportAdClosedByScript();  // no ad up: the report alone
    frame();
    // Unlike a bare notifyAdClosed(), which is ignored when no ad was asked for, the script's
    // report counts even with none up.
    EXPECT_EQ(adEvents("closed"), 2);
}
