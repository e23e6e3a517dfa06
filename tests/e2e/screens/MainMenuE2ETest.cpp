// The main menu of a returning player, driven by script at 1280 x 720: the
// mode buttons under a sliding finger, the guide and sound buttons, the lives
// display without lives, and a life earned by watching an ad.
#include <map>

#include "OpeningRun.h"

namespace {

using e2e::launch;
using e2e::screenOf;
using nlohmann::json;

// Where the menu's buttons are, read once from a dump of the menu itself.
class MenuPlaces {
public:
    static const MenuPlaces& get() {
        static const MenuPlaces places;
        return places;
    }
    // "X Y" of the named place's centre, for a script line.
    std::string operator[](const std::string& name) const { return at.at(name); }

private:
    MenuPlaces() {
        const auto r = launch(e2e::Record{}, std::string(e2e::kThroughTheTitle) + "dump menu.json\n");
        EXPECT_EQ(r.run.status, 0) << r.run.errors;
        const json dump = r.dump("menu.json");
        const json& menu = screenOf(dump);
        auto place = [&](const std::string& name, const json* node) {
            if (node) at[name] = std::to_string((*node)["x"].get<double>()) + " " +
                                 std::to_string((*node)["y"].get<double>());
        };
        for (const char* name : {"arcade", "time", "dark", "trap", "help", "sound"})
            place(name, e2e::findNode(menu, name));
        place("addLife", e2e::findNodeShowing(menu, "add.png"));
        // The brick in the middle of the block: no button there.
        at["brick"] = std::to_string(menu["box"][2].get<double>() / 2) + " " +
                      std::to_string(e2e::findNode(menu, "dark")->at("y").get<double>());
    }
    std::map<std::string, std::string> at;
};

std::string on(const std::string& command, const std::string& place) {
    return command + " " + MenuPlaces::get()[place] + "\n";
}

bool touching(const json& menu, const std::string& name) {
    return (*e2e::findNode(menu, name))["state"]["touching"];
}

TEST(MainMenu, ASlidingFingerHighlightsOnlyTheModeUnderItAndLiftingOpensThatMode) {
    const auto r = launch(e2e::Record{}, std::string(e2e::kThroughTheTitle) + on("down", "arcade") +
                                             "dump a.json\n" + on("move", "brick") + on("move", "dark") +
                                             "wait 1\ndump b.json\n" + on("up", "dark") + "wait 0.6s\ndump c.json\n");
    ASSERT_EQ(r.run.status, 0) << r.run.errors;
    const json a = screenOf(r.dump("a.json")), b = screenOf(r.dump("b.json"));
    for (const char* mode : {"arcade", "time", "dark", "trap"}) {
        EXPECT_EQ(touching(a, mode), std::string(mode) == "arcade") << mode;
        EXPECT_EQ(touching(b, mode), std::string(mode) == "dark") << mode;
    }
    EXPECT_EQ(a["state"]["modePath"], "Maps/arcade/");
    EXPECT_EQ(b["state"]["modePath"], "Maps/dark/");
    EXPECT_EQ((*e2e::findNode(b, "dark"))["opacity"], 127);
    EXPECT_EQ((*e2e::findNodeShowing(b, "Candy3.png"))["opacity"], 127) << "the candy dims with its button";
    EXPECT_EQ((*e2e::findNodeShowing(b, "Candy1.png"))["opacity"], 255);

    // Press, slide off (release), onto Dark (press), lift (release), then the page turns.
    EXPECT_EQ(r.eventsOf("sound", {{"file", "Audio/button_pressed.wav"}}).size(), 1u + 2u);  // the title's tap too
    EXPECT_EQ(r.eventsOf("sound", {{"file", "Audio/button_release.wav"}}).size(), 1u + 2u);
    const auto turns = r.eventsOf("scene", {{"transition", "page-turn-forward"}});
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_EQ(turns[0]["duration"], 0.5);
    EXPECT_EQ(r.eventsOf("sound", {{"file", "Audio/replace_scene.wav"}}).at(0)["frame"], turns[0]["frame"]);
    const json c = screenOf(r.dump("c.json"));
    EXPECT_EQ(c["type"], "SelectLevelScreen");
    EXPECT_EQ(c["name"], "selectlevel");
    EXPECT_EQ(c["state"]["mapFolder"], "Maps/dark/");

    // The banner came with the menu and went before the page turned.
    ASSERT_EQ(r.eventsOf("ad", {{"action", "banner-show"}}).size(), 1u);
    EXPECT_LT(r.indexOf("ad", {{"action", "banner-show"}}), r.indexOf("ad", {{"action", "banner-hide"}}));
    EXPECT_LT(r.indexOf("ad", {{"action", "banner-hide"}}), r.indexOf("scene", {{"transition", "page-turn-forward"}}));
    EXPECT_EQ(r.eventsOf("ad", {{"action", "screen-name"}, {"name", "Main menu"}}).size(), 1u);
}

TEST(MainMenu, TheGuideButtonOpensTheTutorialWithTheBannerHidden) {
    const auto r = launch(e2e::Record{}, std::string(e2e::kThroughTheTitle) + on("tap", "help") + "wait 0.5s\ndump t.json\n");
    ASSERT_EQ(r.run.status, 0) << r.run.errors;
    const auto turns = r.eventsOf("scene", {{"transition", "page-turn-backward"}});
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_EQ(turns[0]["duration"], 0.3);
    EXPECT_EQ(r.eventsOf("sound", {{"file", "Audio/replace_scene.wav"}}).at(0)["frame"], turns[0]["frame"]);
    EXPECT_LT(r.indexOf("ad", {{"action", "banner-hide"}}), r.indexOf("scene", {{"transition", "page-turn-backward"}}));
    const json tutorial = screenOf(r.dump("t.json"));
    EXPECT_EQ(tutorial["type"], "GuideArcade");
    EXPECT_EQ(tutorial["name"], "");  // a page of its own, not found by name
}

// The touched look means music off; lifting the finger on the button toggles
// it, wherever the touch began, and the record file follows.
TEST(MainMenu, TheSoundButtonTogglesTheMusicWhereverTheTouchBegan) {
    const auto r = launch(e2e::Record{}, std::string(e2e::kThroughTheTitle) + on("tap", "sound") + "dump off.json\n" +
                                             on("down", "brick") + on("move", "sound") + on("up", "sound") +
                                             "dump on.json\n");
    ASSERT_EQ(r.run.status, 0) << r.run.errors;
    const json off = r.dump("off.json"), back = r.dump("on.json");
    EXPECT_EQ(off["database"]["music"], false);
    EXPECT_TRUE(touching(screenOf(off), "sound"));
    EXPECT_EQ(back["database"]["music"], true);
    EXPECT_FALSE(touching(screenOf(back), "sound"));

    // Off pauses the music and silences the effects; on starts the music again.
    const int offFrame = r.eventsOf("music", {{"action", "pause"}}).at(0)["frame"];
    EXPECT_EQ(r.eventsOf("effects-volume", {{"volume", "0"}}).at(0)["frame"], offFrame);
    const auto played = r.eventsOf("music", {{"action", "play"}});
    ASSERT_EQ(played.size(), 2u);  // by the title screen, then by the button
    EXPECT_GT(played[1]["frame"].get<int>(), offFrame);
    // Both changes reached the file, which ends with music on again.
    EXPECT_EQ(r.eventsOf("write", {{"file", "database.txt"}}).size(), 2u);
    const std::string shared = e2e::linesEveryGameReads(r.recordFile());
    EXPECT_EQ(shared.substr(shared.size() - 13), "1\n100\n1\n100\n0");
}

// Without lives the menu says so once and shows the time to the next life,
// which counts down.
TEST(MainMenu, WithNoLifeTheMenuSaysSoOnceAndCountsDown) {
    e2e::Record record;
    record.life = 0;
    record.lifeTime = e2e::kEpoch - 1;  // the countdown started a second before launch
    record.moneyReal = 2;
    record.moneyActive = 1;
    const auto r = launch(record, std::string(e2e::kThroughTheTitle) + "dump a.json\nwait 10s\ndump b.json\n");
    ASSERT_EQ(r.run.status, 0) << r.run.errors;
    const auto notes = r.eventsOf("messagebox");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0]["text"], "Watch video to get life.");
    EXPECT_EQ(notes[0]["title"], "Info");

    // The countdown: ten minutes from a second before launch, in whole seconds of the wall clock.
    auto expected = [](const json& dump) {
        const int left = 600 - 1 - dump["frame"].get<int>() / 60;
        return (left / 60 < 10 ? "0" : "") + std::to_string(left / 60) + ":" + (left % 60 < 10 ? "0" : "") +
               std::to_string(left % 60);
    };
    const json a = r.dump("a.json"), b = r.dump("b.json");
    const json* lives = e2e::findNodeShowing(screenOf(a), "border.png");
    ASSERT_NE(lives, nullptr);
    std::vector<std::string> labelsA, labelsB;
    for (const json& child : screenOf(a)["children"])
        if (child["type"] == "Label") labelsA.push_back(child["text"]);
    for (const json& child : screenOf(b)["children"])
        if (child["type"] == "Label") labelsB.push_back(child["text"]);
    EXPECT_NE(std::find(labelsA.begin(), labelsA.end(), expected(a)), labelsA.end()) << expected(a);
    EXPECT_NE(std::find(labelsB.begin(), labelsB.end(), expected(b)), labelsB.end()) << expected(b);
    EXPECT_EQ(expected(a).substr(0, 3), "09:");
    EXPECT_NE(std::find(labelsA.begin(), labelsA.end(), "3"), labelsA.end()) << "the stars of both balances";
}

// A minute after the last ad life: the ad shows, the menu pauses under the
// waiting overlay, and the closed ad gives the life and brings the menu back.
TEST(MainMenu, AddLifeShowsTheAdUnderTheWaitingOverlayAndTheClosedAdGivesTheLife) {
    e2e::Record record;
    record.life = 3;
    const auto r = launch(record, std::string(e2e::kThroughTheTitle) + on("tap", "addLife") +
                                      "dump waiting.json\nwait 2s\nadclosed\nwait 1\ndump closed.json\n");
    ASSERT_EQ(r.run.status, 0) << r.run.errors;
    ASSERT_EQ(r.eventsOf("ad", {{"action", "fullscreen"}}).size(), 1u);
    const json waiting = r.dump("waiting.json");
    const json* overlay = e2e::findNode(waiting["scene"], "waiting");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ((*overlay)["type"], "WaitingScreen");
    EXPECT_EQ((*overlay)["z"], 1);
    EXPECT_TRUE(screenOf(waiting)["paused"]);
    EXPECT_EQ(waiting["database"]["life"], 3);

    const json closed = r.dump("closed.json");
    EXPECT_EQ(e2e::findNode(closed["scene"], "waiting"), nullptr);
    EXPECT_EQ(closed["scene"]["children"].size(), 1u);
    EXPECT_FALSE(screenOf(closed)["paused"]);
    EXPECT_EQ(closed["database"]["life"], 4);
    // The record file has the life and the time of this ad life.
    const int closedAt = r.eventsOf("ad", {{"action", "closed"}}).at(0)["frame"];
    e2e::Record saved = record;
    saved.life = 4;
    saved.lifeAdTime = e2e::kEpoch + closedAt / 60;
    const auto lines = saved.lines();
    const std::string file = r.recordFile();
    EXPECT_EQ(file.substr(0, 2), "4\n");
    std::string adTime;
    for (int i = 9; i < 15; ++i) adTime += lines[std::size_t(i)] + "\n";
    EXPECT_NE(file.find(adTime), std::string::npos) << file;
}

// The house ad of the add-life button, closed by its own close button once it
// shows: the life is given and the menu plays on.
TEST(MainMenu, TheHouseAdOfAddLifeClosedByItsButtonGivesTheLife) {
    e2e::Record record;
    record.life = 3;
    const std::string close = std::to_string(1280 - 0.09 * 720) + " " + std::to_string(720 - 0.09 * 720);
    const auto r = launch(record, std::string(e2e::kThroughTheTitle) + on("tap", "addLife") + "wait 3.1s\ntap " +
                                      close + "\nwait 1\ndump closed.json\n",
                          {}, {"--ads", "house"});
    ASSERT_EQ(r.run.status, 0) << r.run.errors;
    const json closed = r.dump("closed.json");
    ASSERT_TRUE(closed.contains("above")) << "the menu's banner stays";
    EXPECT_EQ(e2e::findNode(closed["above"], "house-fullscreen"), nullptr) << "the ad is gone";
    EXPECT_EQ(e2e::findNode(closed["scene"], "waiting"), nullptr);
    EXPECT_FALSE(screenOf(closed)["paused"]);
    EXPECT_EQ(closed["database"]["life"], 4);
    EXPECT_EQ(r.eventsOf("ad", {{"action", "closed"}}).size(), 1u);
    EXPECT_EQ(r.recordFile().substr(0, 2), "4\n");
}

// Without an ad service the waiting overlay gives up after 20 seconds: the
// menu says so, plays on, and no life is given.
TEST(MainMenu, WithoutAdsTheAddLifeWaitGivesUpAfterTwentySeconds) {
    e2e::Record record;
    record.life = 3;
    const auto r = launch(record, std::string(e2e::kThroughTheTitle) + on("tap", "addLife") +
                                      "wait 19s\ndump waiting.json\nwait 1.5s\ndump gave-up.json\n",
                          {}, {"--ads", "none"});
    ASSERT_EQ(r.run.status, 0) << r.run.errors;
    EXPECT_TRUE(screenOf(r.dump("waiting.json"))["paused"]);
    const json gaveUp = r.dump("gave-up.json");
    EXPECT_EQ(e2e::findNode(gaveUp["scene"], "waiting"), nullptr);
    EXPECT_FALSE(screenOf(gaveUp)["paused"]);
    EXPECT_EQ(gaveUp["database"]["life"], 3);
    EXPECT_EQ(r.eventsOf("messagebox", {{"text", "Check internet connection and try again. Thank you."}}).size(), 1u);
}

}  // namespace
