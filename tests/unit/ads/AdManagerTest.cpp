// The ad manager's table: what a closed ad does for each screen code, and
// that the kit's report reaches it on the main thread at the next frame.
#include <thread>
#include <vector>

#include "AdsFixture.h"

namespace {

struct Case {
    const char* what;
    int code;
    bool screensThere;        // the screen of the code and the waiting overlay are in the scene
    int livesGained;
    const char* resumed;      // the screen that is no longer paused, or null
    bool waitingRemoved;
};

class AdManagerTable : public AdsFixture, public ::testing::WithParamInterface<Case> {};

}  // namespace

TEST_P(AdManagerTable, ClosedAd) {
    const Case& c = GetParam();
    Database::getInstance().setLife(3);
    director().advanceWallClock(500);  // the ad life's time must become this moment
    if (c.screensThere) {
        pausedScreen("start");
        pausedScreen("result");
        pausedScreen("waiting", 1);
    }
    AdManager::getInstance().setScreen(c.code);
    AdManager::getInstance().adRequested();

    AdManager::getInstance().onAdClosed();

    EXPECT_EQ(Database::getInstance().getLife(), 3 + c.livesGained);
    if (c.livesGained) {
        EXPECT_EQ(recordLine(1), "4") << "the record file is written";
        EXPECT_EQ(Database::getInstance().getTimeLeftToAddLife(), 60) << "the ad life's time is now";
    } else {
        EXPECT_EQ(recordLine(1), "") << "no record file is written";
    }
    if (!c.screensThere) return;
    for (const char* name : {"start", "result"})
        EXPECT_EQ(child(name)->isPaused(), !(c.resumed && std::string(name) == c.resumed)) << name;
    EXPECT_EQ(child("waiting") == nullptr, c.waitingRemoved);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, AdManagerTable,
    ::testing::Values(Case{"main menu", 0, true, 1, "start", true},
                      Case{"result screen", 1, true, 0, "result", true},
                      Case{"another code", 2, true, 0, nullptr, false},
                      Case{"a negative code", -1, true, 0, nullptr, false},
                      // The player left after the overlay gave up: the life is still given.
                      Case{"main menu gone", 0, false, 1, nullptr, false},
                      Case{"result screen gone", 1, false, 0, nullptr, false}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name) if (ch == ' ') ch = '_';
        return name;
    });

using AdClosedReport = AdsFixture;

TEST_F(AdClosedReport, FromAnotherThreadItIsTakenOnTheMainThreadAtTheNextFrame) {
    Database::getInstance().setLife(3);
    pausedScreen("start");
    pausedScreen("waiting", 1);

    showFullScreenAd();
    std::thread kit([] { notifyAdClosed(); });
    kit.join();
    EXPECT_EQ(Database::getInstance().getLife(), 3) << "nothing happens on the kit's thread";
    EXPECT_EQ(adEvents("closed"), 0);

    frame();
    EXPECT_EQ(Database::getInstance().getLife(), 4);
    EXPECT_FALSE(child("start")->isPaused());
    EXPECT_EQ(child("waiting"), nullptr);
    const auto ads = events("ad");
    ASSERT_EQ(ads.size(), 2u);
    EXPECT_EQ(ads[1]["action"], "closed");
    EXPECT_EQ(ads[1]["frame"], 1);
}

// Only the ad the game asked for counts, once: reports with none asked for,
// and more reports of the same ad, are ignored; a flood of reports from many
// threads neither grows the queue nor gives more.
TEST_F(AdClosedReport, OnlyTheAdAskedForCountsAndOnlyOnce) {
    Database& record = Database::getInstance();
    record.setLife(0);
    for (int k = 0; k < 5; ++k) {
        notifyAdClosed();
        frame();
    }
    EXPECT_EQ(record.getLife(), 0) << "no ad was asked for";
    EXPECT_EQ(adEvents("ignored"), 5);

    showFullScreenAd();
    std::vector<std::thread> kits;
    for (int t = 0; t < 8; ++t)
        kits.emplace_back([] {
            for (int k = 0; k < 20000; ++k) notifyAdClosed();
        });
    for (auto& kit : kits) kit.join();
    frame();
    frame();
    EXPECT_EQ(record.getLife(), 1);
    EXPECT_EQ(adEvents("closed"), 6) << "reports that arrive together are taken as one";
}

TEST_F(AdClosedReport, TheGamesCallsAreLoggedWhicheverKitIsInstalled) {
    for (const char* kit : {"none", "house"}) {
        ASSERT_TRUE(installAdKitNamed(kit));
        showBannerAd(0);
        hideBannerAd(0);
        setAnalyticsScreenName("Main menu");
        showFullScreenAd();
        reportAdClosedByScript();
        frame();
    }
    EXPECT_FALSE(installAdKitNamed("other"));
    std::vector<std::string> actions;
    for (const auto& e : events("ad")) actions.push_back(e["action"]);
    const std::vector<std::string> once = {"banner-show", "banner-hide", "screen-name", "fullscreen", "closed"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(actions, twice);
    EXPECT_EQ(events("ad")[2]["name"], "Main menu");
}
