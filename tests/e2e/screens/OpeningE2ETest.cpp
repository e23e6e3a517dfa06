// From launch in a fresh player's folder: the logo, the title screen
// preloading the sounds and starting the music, the first tap opening the
// tutorial and creating the record, a second launch opening the main menu; and the back key ending the game on the title
// and on the main menu without losing anything.
#include <algorithm>

#include "OpeningRun.h"

namespace {

using e2e::launch;
using e2e::screenOf;
using nlohmann::json;

TEST(Opening, AFirstRunShowsTheLogoThenTheTitleAndTheFirstTapCreatesTheRecord) {
    const auto dir = e2e::freshFolder();
    const auto first = launch(std::nullopt,
                              "wait 1s\ndump logo.json\nwait 1.2s\ndump title.json\n"
                              "tap 100 600\nwait 0.5s\ndump after.json\n",
                              dir);
    ASSERT_EQ(first.run.status, 0) << first.run.errors;
    // The program's entry says so in the log, tagged "main", before anything else.
    EXPECT_EQ(first.run.errors.rfind("D/main: main\n", 0), 0u) << first.run.errors;
    EXPECT_EQ(screenOf(first.dump("logo.json"))["type"], "SplashScreen");
    EXPECT_EQ(screenOf(first.dump("title.json"))["type"], "LoadingScreen");

    // The title screen preloads the music and the effects, then starts the music, looping.
    const int titleFrame = first.eventsOf("ad", {{"name", "Loading"}}).at(0)["frame"];
    std::vector<std::string> music, effects;
    for (const json& e : first.eventsOf("preload")) {
        EXPECT_EQ(e["frame"], titleFrame);
        (e["kind"] == "music" ? music : effects).push_back(e["file"]);
    }
    EXPECT_EQ(music, (std::vector<std::string>{"Audio/nhac_nen.wav", "Audio/star.wav", "Audio/win.wav",
                                               "Audio/lose.wav"}));
    EXPECT_EQ(effects, (std::vector<std::string>{"Audio/button_pressed.wav", "Audio/button_release.wav",
                                                 "Audio/collected.wav", "Audio/replace_scene.wav",
                                                 "Audio/sound_notify.wav", "Audio/count.wav"}));
    const auto played = first.eventsOf("music", {{"action", "play"}});
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0]["file"], "Audio/nhac_nen.wav");
    EXPECT_EQ(played[0]["frame"], titleFrame);

    // Nothing is written before the tap; the tap clicks, writes the record and turns the page.
    const int tapFrame = first.eventsOf("sound", {{"file", "Audio/button_pressed.wav"}}).at(0)["frame"];
    const auto writes = first.eventsOf("write", {{"file", "database.txt"}});
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0]["frame"], tapFrame + 1);
    EXPECT_EQ(first.eventsOf("sound", {{"file", "Audio/button_release.wav"}}).at(0)["frame"], tapFrame + 1);
    const auto turns = first.eventsOf("scene", {{"transition", "rotate-zoom"}});
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_EQ(turns[0]["duration"], 0.3);
    const json after = first.dump("after.json");
    EXPECT_EQ(screenOf(after)["type"], "GuideArcade");  // the very first run opens the tutorial
    EXPECT_EQ(screenOf(after)["name"], "start");
    // Twenty lines every game reads and the eight added since, five lives, music on.
    const std::string file = first.recordFile();
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 27);
    EXPECT_EQ(file.substr(0, 2), "5\n");
    EXPECT_EQ(after["database"]["life"], 5);

    // Launched again, the same tap opens the main menu.
    const auto second = launch(std::nullopt, std::string(e2e::kThroughTheTitle) + "dump menu.json\n", dir);
    ASSERT_EQ(second.run.status, 0) << second.run.errors;
    EXPECT_EQ(screenOf(second.dump("menu.json"))["type"], "StartScreen");
    EXPECT_EQ(screenOf(second.dump("menu.json"))["name"], "start");
}

// A player who keeps the music off: the title screen starts no music and keeps the effects silent.
TEST(Opening, WithMusicOffTheTitleStartsNoMusicAndSilencesTheEffects) {
    const auto r = launch(e2e::Record{.music = 0}, "wait 2.2s\n");
    ASSERT_EQ(r.run.status, 0) << r.run.errors;
    EXPECT_TRUE(r.eventsOf("music", {{"action", "play"}}).empty());
    EXPECT_FALSE(r.eventsOf("effects-volume", {{"volume", "0"}}).empty());
}

// The back key ends the game with status 0 on the title screen and on the main
// menu; what the player changed before is already in the record file.
TEST(Opening, TheBackKeyEndsTheGameWithNothingLost) {
    {
        SCOPED_TRACE("title screen, first run");
        const auto r = launch(std::nullopt, "wait 2.2s\nkey back\nwait 1s\ndump never.json\n");
        EXPECT_EQ(r.run.status, 0) << r.run.errors;
        EXPECT_FALSE(std::filesystem::exists(r.run.dir / "never.json")) << "the game went on after the back key";
        ASSERT_FALSE(r.events.empty());
        EXPECT_EQ(r.events.back()["event"], "exit");
        EXPECT_EQ(r.events.back()["code"], 0);
        EXPECT_FALSE(r.hasRecordFile()) << "a first run stays a first run";
    }
    {
        SCOPED_TRACE("main menu, music switched off just before");
        e2e::Record record;
        record.life = 3;
        record.moneyReal = 4;
        // The sound button sits at the right end of the frame's top bar.
        const auto look = launch(record, std::string(e2e::kThroughTheTitle) + "dump menu.json\n");
        ASSERT_EQ(look.run.status, 0) << look.run.errors;
        const json menu = look.dump("menu.json");
        const json& sound = *e2e::findNode(menu["scene"], "sound");
        const std::string tapSound =
            "tap " + std::to_string(sound["x"].get<double>()) + " " + std::to_string(sound["y"].get<double>()) + "\n";

        const auto r = launch(record, std::string(e2e::kThroughTheTitle) + tapSound + "key back\ndump never.json\n");
        EXPECT_EQ(r.run.status, 0) << r.run.errors;
        EXPECT_FALSE(std::filesystem::exists(r.run.dir / "never.json"));
        EXPECT_EQ(r.events.back()["event"], "exit");
        EXPECT_EQ(r.events.back()["code"], 0);
        e2e::Record saved = record;
        saved.music = 0;
        EXPECT_EQ(e2e::linesEveryGameReads(r.recordFile()), saved.text());
    }
}

}  // namespace
