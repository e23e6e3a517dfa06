// The main menu built in-process: the 3 x 3 block of mode tiles and bricks in
// its frame, and the add-life button's wait between two ad lives.
#include "OpeningScreensFixture.h"
#include "ads/AdManager.h"
#include "flow/ScreenFlow.h"
#include "screens/StartScreen.h"
#include "widgets/ButtonX.h"

namespace {

class StartScreenTest : public OpeningScreensTest {
protected:
    StartScreen* open() {
        StartScreen::show();
        frame();
        return running<StartScreen>();
    }
    static void expectSquare(const engine::Node* node, engine::Vec2 centre, float side) {
        EXPECT_NEAR(node->getPositionX(), centre.x, 1e-3);
        EXPECT_NEAR(node->getPositionY(), centre.y, 1e-3);
        EXPECT_NEAR(node->getBoundingBox().size.width, side, 1e-3);
        EXPECT_NEAR(node->getBoundingBox().size.height, side, 1e-3);
    }
};

// Tiles of side s = H / 5.5 in rows at 3.5 s, 2.5 s and 1.5 s and columns at
// W/2 - s, W/2 and W/2 + s: Arcade on top, Time below, Dark left, Trap right,
// bricks in the corners and the middle; each candy 0.6 s below its tile's middle.
TEST_F(StartScreenTest, TheModesAreTheEdgeTilesOfAFramedBlockOfBricks) {
    for (const engine::Size window : {engine::Size(960, 540), engine::Size(1280, 720), engine::Size(1024, 768)}) {
        SCOPED_TRACE(std::to_string(int(window.width)) + "x" + std::to_string(int(window.height)));
        useWindow(int(window.width), int(window.height));
        StartScreen* menu = open();
        ASSERT_NE(menu, nullptr);
        const float s = window.height / 5.5f, cx = window.width / 2;
        const struct {
            ModeId mode;
            const char* name;
            engine::Vec2 centre;
        } modes[] = {{ModeId::Arcade, "arcade", {cx, 3.5f * s}},
                     {ModeId::Time, "time", {cx, 1.5f * s}},
                     {ModeId::Dark, "dark", {cx - s, 2.5f * s}},
                     {ModeId::Trap, "trap", {cx + s, 2.5f * s}}};
        for (const auto& m : modes) {
            SCOPED_TRACE(m.name);
            ButtonX* button = menu->getModeButton(m.mode);
            ASSERT_EQ(menu->getChildByName(m.name), button);
            expectSquare(button, m.centre, s);
            expectSquare(menu->getModeCandy(m.mode), {m.centre.x, m.centre.y - 0.7f * s / 6}, 0.6f * s);
        }
        const engine::Vec2 brickCentres[] = {
            {cx - s, 3.5f * s}, {cx + s, 3.5f * s}, {cx, 2.5f * s}, {cx - s, 1.5f * s}, {cx + s, 1.5f * s}};
        ASSERT_EQ(menu->getBricks().size(), 5u);
        for (std::size_t i = 0; i < 5; ++i) expectSquare(menu->getBricks()[i], brickCentres[i], s);

        // The backing fills the block; the top bar is 4.5 tiles wide; four ties share one name.
        expectSquare(menu->getChildByName("Table_base"), {cx, 2.5f * s}, 3.3f * s);
        EXPECT_NEAR(menu->getChildByName("Table_top")->getBoundingBox().size.width, 4.5f * s, 1e-3);
        int ties = 0;
        for (const engine::Node* child : menu->getChildren()) ties += child->getName() == "Table_tie1";
        EXPECT_EQ(ties, 4);
        director().reset();
    }
}

// The add-life button waits a minute after the last ad life: before that it
// says how long is left and shows no ad; from the minute on it shows the ad
// and pauses the menu under the waiting overlay.
TEST_F(StartScreenTest, AddLifeWaitsAMinuteAfterTheLastAdLife) {
    const struct {
        int secondsSinceAdLife;
        const char* message;  // null: the ad shows
    } cases[] = {
        {20, "Please wait 40 seconds to get next life."},
        {59, "Please wait 1 seconds to get next life."},
        {60, nullptr},
        {3600, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.secondsSinceAdLife) + " s after the last ad life");
        const double now = director().wallClock();
        director().setWallClock(now - c.secondsSinceAdLife, true);
        Database::getInstance().updateLifeAdTime();
        director().setWallClock(now, true);

        StartScreen* menu = open();
        ASSERT_NE(menu, nullptr);
        const std::size_t adsBefore = events("ad", "fullscreen").size();
        const std::size_t notesBefore = events("sound", "sound_notify").size();
        const std::size_t waitsBefore = events("messagebox", "Please wait").size();
        tap(menu->getAddLifeButton()->getPosition());

        const bool waited = c.message != nullptr;
        EXPECT_EQ(events("messagebox", "Please wait").size() - waitsBefore, waited ? 1u : 0u);
        if (waited) {
            EXPECT_EQ(events("messagebox", c.message).size(), 1u);
        }
        EXPECT_EQ(events("sound", "sound_notify").size() - notesBefore, waited ? 1u : 0u);
        EXPECT_EQ(events("ad", "fullscreen").size() - adsBefore, waited ? 0u : 1u);
        EXPECT_EQ(findScreen(ChildName::kWaiting) != nullptr, !waited);
        EXPECT_EQ(menu->isPaused(), !waited);
        EXPECT_FALSE(menu->getAddLifeButton()->isTouching());
        EXPECT_EQ(AdManager::getInstance().getScreen(), AdManager::kStartScreen);
        director().reset();
    }
}

}  // namespace
