// The waiting overlay: it turns its circle at 60 degrees a second, gives up
// after 20 seconds with the message of the screen code and resumes that
// screen, and goes away at once when the ad closes first.
#include "AdsFixture.h"
#include "flow/ScreenFlow.h"
#include "screens/WaitingScreen.h"

namespace {

class WaitingScreenTest : public AdsFixture {
protected:
    // The overlay over a paused screen, as the main menu and the result screen add it.
    void showOverlay() { addOverlay(WaitingScreen::create(), 1, ChildName::kWaiting); }
    // Only valid while the overlay is up, since neither lookup is checked for null.
    float circleAngle() const { return child("waiting")->getChildByName("circle")->getRotation(); }
    // Adding a half rounds to the nearest frame; plain truncation would lose one whenever the
    // product lands just below a whole number.
    void runSeconds(double seconds) { frame(int(seconds * 60 + 0.5)); }
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& e : events("messagebox")) out.push_back(e.value("title", "") + ": " + e.value("text", ""));
        return out;
    }
};

// One screen code with what giving up must do for it: the message shown and the screen that runs
// again.
struct GiveUp {
    int code;
    const char* message;  // null: none
    const char* resumed;  // null: none
};

// WaitingScreenTest is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class WaitingGiveUp : public WaitingScreenTest, public ::testing::WithParamInterface<GiveUp> {};

}  // namespace

TEST_F(WaitingScreenTest, TheCircleTurnsSixtyDegreesASecond) {
    showOverlay();
    runSeconds(1);
    EXPECT_NEAR(circleAngle(), 60, 0.01);
    runSeconds(2.5);
    // The angle adds up over both runs: 60 + 2.5 * 60 = 210.
    EXPECT_NEAR(circleAngle(), 210, 0.01);
}

TEST_P(WaitingGiveUp, AfterTwentySeconds) {
    const GiveUp& g = GetParam();
    pausedScreen("start");
    pausedScreen("result");
    AdManager::getInstance().setScreen(g.code);
    Database::getInstance().setLife(3);
    showOverlay();

    // 1194 frames, six short of the 1200 that make 20 seconds; the 12 frames run further down end
    // at 1206, just past them.
    runSeconds(19.9);
    ASSERT_NE(child("waiting"), nullptr) << "still waiting before 20 seconds";
    EXPECT_TRUE(messages().empty());

    runSeconds(0.2);
    EXPECT_EQ(child("waiting"), nullptr);
    // Comparing the whole list also proves that the message appeared only once.
    if (g.message)
        EXPECT_EQ(messages(), std::vector<std::string>{std::string("Info: ") + g.message});
    else
        EXPECT_TRUE(messages().empty());
    // Both screens began paused, so this checks that the right one resumed and that the other was
    // left alone.
    for (const char* name : {"start", "result"})
        EXPECT_EQ(child(name)->isPaused(), !(g.resumed && std::string(name) == g.resumed)) << name;
    EXPECT_EQ(Database::getInstance().getLife(), 3) << "giving up gives no life";
}

// Code 5 belongs to neither screen: the overlay still goes away, but without a message and with
// both screens left paused.
INSTANTIATE_TEST_SUITE_P(
    Codes, WaitingGiveUp,
    ::testing::Values(GiveUp{0, "Check internet connection and try again. Thank you.", "start"},
                      GiveUp{1, "Check internet connection for help us please. Thank you.", "result"},
                      GiveUp{5, nullptr, nullptr}));

TEST_F(WaitingScreenTest, AnAdClosedFirstTakesItAwayAtOnceAndItNeverGivesUp) {
    pausedScreen("start");
    showOverlay();
    // The overlay is added directly here, without showing an ad, so the request is registered by
    // hand; a closing report without one would be ignored.
    AdManager::getInstance().adRequested();
    runSeconds(5);
    notifyAdClosed();
    frame();
    EXPECT_EQ(child("waiting"), nullptr);
    EXPECT_FALSE(child("start")->isPaused());
    // 25 seconds after the overlay appeared, well past its limit, so a timer that outlived it
    // would have shown its message by now.
    runSeconds(20);
    EXPECT_TRUE(messages().empty());
}

TEST_F(WaitingScreenTest, AnAdClosedAfterItGaveUpStillGivesTheLife) {
    Database::getInstance().setLife(3);
    pausedScreen("start");
    showOverlay();
    AdManager::getInstance().adRequested();
    runSeconds(20.1);
    ASSERT_EQ(child("waiting"), nullptr);
    // Giving up does not cancel the request, so the late report still counts.
    notifyAdClosed();
    frame();
    EXPECT_EQ(Database::getInstance().getLife(), 4);
    EXPECT_FALSE(child("start")->isPaused());
}
