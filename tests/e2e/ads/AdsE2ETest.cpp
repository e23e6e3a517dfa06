// The full-screen ad of every seventh result, as a player meets it: the
// shipped Arcade level 0 opened and lost with the back key, on a record that
// has six results since the last ad. With the house ads the poster covers the
// game until its close button (after three seconds) or the back key closes
// it; without ads the waiting overlay gives up after 20 seconds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "HarnessDriver.h"
#include "PlayerRecord.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The close button's centre: the top right corner of a 1280 x 720 window.
const std::string kCloseButton = std::to_string(1280 - 0.09 * 720) + " " + std::to_string(720 - 0.09 * 720);
// Lose the level at once; the result overlay asks for the ad on its first frame.
const char* const kToTheAd = "wait 5\nkey back\nwait 1s\n";

struct AdRun {
    e2e::GameRun run;
    std::vector<json> events;
    fs::path dir;
    json dump(const std::string& name) const { return e2e::readJson(dir / name); }
    std::vector<std::string> adCalls() const {
        std::vector<std::string> calls;
        for (const json& e : events)
            if (e["event"] == "ad") calls.push_back(e.value("action", "") + " " + e.value("name", ""));
        return calls;
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const json& e : events)
            if (e["event"] == "messagebox") texts.push_back(e.value("text", ""));
        return texts;
    }
};

AdRun play(const std::string& ads, const std::string& script) {
    AdRun r;
    r.dir = e2e::freshFolder();
    fs::create_directories(r.dir / "data");
    std::ofstream(r.dir / "data/database.txt") << e2e::playerRecord(3, 6);
    r.run = e2e::runHeadless(r.dir, kToTheAd + script,
                             {"--size", "1280x720", "--clock", e2e::kClock, "--log", "events.jsonl", "--ads", ads,
                              "--open", "arcade:0"});
    r.events = e2e::readJsonLines(r.dir / "events.jsonl");
    return r;
}

bool paused(const json& dump, const char* name) {
    const json* node = e2e::findNode(dump["scene"], name);
    return node && (*node)["paused"].get<bool>();
}

// After the house ad closed: nothing above the game, the waiting overlay gone,
// the result going on, and the kit's calls with one report.
void expectClosedAndTheResultGoesOn(const AdRun& r, const json& closed) {
    EXPECT_FALSE(closed.contains("above"));
    EXPECT_EQ(e2e::findNode(closed["scene"], "waiting"), nullptr);
    ASSERT_NE(e2e::findNode(closed["scene"], "result"), nullptr);
    EXPECT_FALSE(paused(closed, "result"));
    EXPECT_EQ(r.adCalls(), (std::vector<std::string>{"screen-name Result screen", "fullscreen ", "closed "}));
}

}  // namespace

TEST(HouseAds, TheFullScreenAdCoversTheResultAndItsCloseButtonClosesItAfterThreeSeconds) {
    const AdRun r = play("house", "dump up.json\ntap " + kCloseButton + "\nwait 3s\ndump closable.json\n" +
                                    "screenshot fullscreen.png\ntap " + kCloseButton + "\ndump closed.json\n");
    ASSERT_EQ(r.run.status, 0) << r.run.errors;

    const json up = r.dump("up.json");
    ASSERT_TRUE(up.contains("above")) << "the ad is shown above the game";
    const json* ad = e2e::findNode(up["above"], "house-fullscreen");
    ASSERT_NE(ad, nullptr);
    EXPECT_FALSE((*e2e::findNode(*ad, "close"))["visible"]) << "no close button yet";
    EXPECT_TRUE(up["scene"]["paused"]) << "the game stands still under the ad";
    EXPECT_NE(e2e::findNode(up["scene"], "waiting"), nullptr);

    const json closable = r.dump("closable.json");
    ASSERT_NE(e2e::findNode(closable["above"], "house-fullscreen"), nullptr) << "the early tap did nothing";
    EXPECT_TRUE((*e2e::findNode(closable["above"], "close"))["visible"]);
    EXPECT_EQ(e2e::pngSize(r.dir / "fullscreen.png"), std::make_pair(1280, 720));

    const json closed = r.dump("closed.json");
    expectClosedAndTheResultGoesOn(r, closed);
    EXPECT_EQ(closed["database"]["life"], 2) << "the lost level's life, and none for an ad after a result";
}

TEST(HouseAds, TheBackKeyClosesTheFullScreenAdOnceItMayBeClosed) {
    const AdRun r = play("house", "key back\nwait 3s\nkey back\ndump closed.json\nwait 1s\n");
    ASSERT_EQ(r.run.status, 0) << r.run.errors;
    // The result screen is still there: the back key was the ad's, not the result's.
    expectClosedAndTheResultGoesOn(r, r.dump("closed.json"));
}

TEST(HouseAds, TheHarnessReportTakesTheHouseAdAwayAndIsDeliveredOnce) {
    const AdRun r = play("house", "adclosed\ndump closed.json\nwait 1s\n");
    ASSERT_EQ(r.run.status, 0) << r.run.errors;
    expectClosedAndTheResultGoesOn(r, r.dump("closed.json"));
}

TEST(NoAds, TheWaitingOverlayGivesUpAfterTwentySecondsWithItsMessage) {
    const AdRun r = play("none", "wait 19s\ndump waiting.json\nwait 2s\ndump gave-up.json\n");
    ASSERT_EQ(r.run.status, 0) << r.run.errors;
    const json waiting = r.dump("waiting.json");
    EXPECT_FALSE(waiting.contains("above")) << "no ad is shown";
    EXPECT_NE(e2e::findNode(waiting["scene"], "waiting"), nullptr);
    EXPECT_TRUE(paused(waiting, "result"));
    EXPECT_TRUE(r.messages().size() <= 1);

    const json gaveUp = r.dump("gave-up.json");
    EXPECT_EQ(e2e::findNode(gaveUp["scene"], "waiting"), nullptr);
    EXPECT_FALSE(paused(gaveUp, "result"));
    EXPECT_EQ(r.messages(), std::vector<std::string>{"Check internet connection for help us please. Thank you."});
    EXPECT_EQ(r.adCalls(), (std::vector<std::string>{"screen-name Result screen", "fullscreen "}));
}
