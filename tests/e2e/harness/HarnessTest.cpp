// The game binary driven headless: what a test script can see of the opening
// screens, how it reports mistakes, and that the background really stops the game.
#include <gtest/gtest.h>

#include <fstream>

#include "HarnessDriver.h"
#include "PlayerRecord.h"

namespace {

using nlohmann::json;

const json& node(const json& tree, const std::string& name) { return e2e::nodeNamed(tree, name); }
const json& screen(const json& dump) { return e2e::runningScreen(dump); }

// A player who has played before: the first tap on the title opens the main menu.
void layRecord(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "data" / e2e::kRecordFile) << e2e::Record().text();
}

TEST(Harness, ARunLeavesAScreenshotADumpAndAnEventLog) {
    const auto dir = e2e::freshFolder();
    const auto run = e2e::runHeadless(dir,
                                      "wait 30\n"
                                      "screenshot shot.png\n"
                                      "dump early.json\n"
                                      "wait 2s   # past the end of the logo\n"
                                      "dump late.json\n",
                                      {"--size", "640x360", "--clock", "1798761600", "--seed", "7", "--log",
                                       "events.jsonl"});
    ASSERT_EQ(run.status, 0) << run.errors;

    // The picture has the device's size.
    EXPECT_EQ(e2e::pngSize(dir / "shot.png"), std::make_pair(640, 360));

    const json early = e2e::readJson(dir / "early.json");
    EXPECT_EQ(early["frame"], 30);
    EXPECT_EQ(early["size"], json::array({640, 360}));
    EXPECT_EQ(early["database"]["life"], 5);  // a first run has every life
    EXPECT_EQ(early["scene"]["type"], "Scene");
    const json& splash = screen(early);
    EXPECT_EQ(splash["type"], "SplashScreen");
    EXPECT_NEAR(splash["state"]["elapsed"].get<double>(), 0.5, 1e-4);
    EXPECT_EQ(node(splash, "logoLeft")["frame"], "KX2.png");
    EXPECT_EQ(node(splash, "logoTop")["opacity"], 0);

    // The title screen took over and is the only screen left.
    const json late = e2e::readJson(dir / "late.json");
    EXPECT_EQ(late["frame"], 30 + 120);
    ASSERT_EQ(late["scene"]["children"].size(), 1u);
    EXPECT_EQ(screen(late)["type"], "LoadingScreen");
    EXPECT_EQ(node(late["scene"], "tap")["text"], "Tap to play");

    const auto events = e2e::readJsonLines(dir / "events.jsonl");
    ASSERT_FALSE(events.empty());
    std::vector<json> scenes;
    for (const auto& e : events)
        if (e["event"] == "scene") scenes.push_back(e);
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0]["action"], "run");  // the first scene comes without a transition
    EXPECT_EQ(scenes[0]["frame"], 0);
    EXPECT_EQ(scenes[1]["action"], "replace");
    EXPECT_EQ(scenes[1]["transition"], "none");
    EXPECT_EQ(scenes[1]["frame"], 121);  // a little over two seconds
    EXPECT_EQ(events.back()["event"], "exit");
    EXPECT_EQ(events.back()["code"], 0);
    EXPECT_EQ(events.back()["frame"], 150);
}

// Away, nothing runs: no frame, no blink, and neither the tap nor the back key
// (which on the title screen ends the game) reaches the screen.
TEST(Harness, BackgroundStopsFramesUntilForeground) {
    const auto dir = e2e::freshFolder();
    const auto run = e2e::runHeadless(dir,
                                      "wait 2.2s\n"
                                      "dump before.json\n"
                                      "background\n"
                                      "wait 120\n"
                                      "tap 480 270\n"
                                      "key back\n"
                                      "dump away.json\n"
                                      "foreground\n"
                                      "wait 1\n"
                                      "dump back.json\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const json before = e2e::readJson(dir / "before.json");
    const json away = e2e::readJson(dir / "away.json");
    const json back = e2e::readJson(dir / "back.json");
    EXPECT_EQ(before["size"], json::array({960, 540}));  // no --size: the game's own desktop window
    ASSERT_EQ(screen(before)["type"], "LoadingScreen");

    EXPECT_EQ(away["frame"], before["frame"]);
    EXPECT_EQ(screen(away)["type"], "LoadingScreen");
    EXPECT_EQ(node(away["scene"], "tap")["opacity"], node(before["scene"], "tap")["opacity"]);
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / e2e::kRecordFile)) << "the tap reached the title screen";

    EXPECT_EQ(back["frame"], before["frame"].get<int>() + 1);
    EXPECT_NE(node(back["scene"], "tap")["opacity"], node(before["scene"], "tap")["opacity"]);
}

// The wall clock is what gives lives back: it keeps going while the game is
// away, jumps with "clock", and moves by exactly one frame time per frame.
// The player record's wait for the next ad life shows it.
TEST(Harness, WallClockMovesInTheBackgroundAndWithClockCommands) {
    const auto dir = e2e::freshFolder();
    const auto run = e2e::runHeadless(dir,
                                      "wait 1\n"
                                      "dump start.json\n"
                                      "background\n"
                                      "wait 2s\n"
                                      "foreground\n"
                                      "clock +20\n"
                                      "wait 60\n"
                                      "dump later.json\n",
                                      {"--clock", "1798761600"});
    ASSERT_EQ(run.status, 0) << run.errors;
    const int start = e2e::readJson(dir / "start.json")["database"]["timeLeftToAddLife"];
    const int later = e2e::readJson(dir / "later.json")["database"]["timeLeftToAddLife"];
    ASSERT_GE(start, 23);
    EXPECT_EQ(start - later, 2 + 20 + 1);
}

// A jump may take the clock no further than --clock may set it, 1970 to the
// year 9999: the line that would is a bad line, found when the jump is made.
TEST(Harness, AClockJumpOutsideTheCalendarIsABadLine) {
    const struct {
        const char* start;
        const char* jump;
    } cases[] = {{"100", "clock -101"}, {"253402300000", "clock +800"}};
    for (const auto& c : cases) {
        const auto dir = e2e::freshFolder() / c.start;
        std::filesystem::create_directories(dir);
        const auto run = e2e::runHeadless(dir, std::string("wait 1\n") + c.jump + "\ndump d.json\n", {"--clock", c.start});
        EXPECT_EQ(run.status, 2) << c.jump;
        EXPECT_NE(run.errors.find(std::string("line 2: ") + c.jump + " takes the wall clock outside 1970 to the year 9999"),
                  std::string::npos)
            << run.errors;
        EXPECT_FALSE(std::filesystem::exists(dir / "d.json"));
    }
}

// Ten seconds of frames are ten seconds on the wall clock at any frame rate,
// not a hair less that the clock's whole seconds would read as nine.
TEST(Harness, SecondsOfFramesAreWholeSecondsOnTheWallClock) {
    for (const char* fps : {"60", "25"}) {
        const auto dir = e2e::freshFolder() / fps;
        std::filesystem::create_directories(dir);
        const auto run = e2e::runHeadless(dir, "dump start.json\nwait 10s\ndump later.json\n",
                                          {"--clock", "1798761600", "--fps", fps});
        ASSERT_EQ(run.status, 0) << run.errors;
        const int start = e2e::readJson(dir / "start.json")["database"]["timeLeftToAddLife"];
        const int later = e2e::readJson(dir / "later.json")["database"]["timeLeftToAddLife"];
        ASSERT_GE(start, 10);
        EXPECT_EQ(start - later, 10) << "at " << fps << " fps";
    }
}

// A headless run is a replay: the same seed gives the same pictures and the
// same dumps (the main menu's tiles and the fire's particles are random),
// another seed other tiles and another fire.
TEST(Harness, TheSameSeedGivesTheSameRun) {
    const std::string script =
        "wait 2.2s\ntap 300 300\nwait 30\ntap 300 300\nwait 100\nscreenshot s.png\ndump d.json\n";
    const auto root = e2e::freshFolder();
    auto runWithSeed = [&](const std::string& folder, const std::string& seed) {
        const auto dir = root / folder;
        layRecord(dir);
        const auto run = e2e::runHeadless(dir, script, {"--seed", seed, "--clock", "1798761600"});
        EXPECT_EQ(run.status, 0) << run.errors;
        return std::make_pair(e2e::readText(dir / "s.png"), e2e::readJson(dir / "d.json"));
    };
    const auto first = runWithSeed("a", "5");
    const auto again = runWithSeed("b", "5");
    const auto other = runWithSeed("c", "6");
    ASSERT_FALSE(first.first.empty());
    EXPECT_EQ(screen(first.second)["type"], "StartScreen");
    EXPECT_TRUE(first.first == again.first) << "the screenshots differ";
    EXPECT_EQ(first.second, again.second);
    EXPECT_FALSE(first.first == other.first) << "another seed drew the same menu";
    EXPECT_NE(first.second, other.second);
}

TEST(Harness, TouchesReachTheScene) {
    const auto dir = e2e::freshFolder();
    layRecord(dir);
    const auto run = e2e::runHeadless(
        dir, "wait 2.2s\ntap 50 50\nwait 30\nswipe 100 100 300 200 4\ndump d.json\ndown 50 60\ndump e.json\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const json d = e2e::readJson(dir / "d.json");
    ASSERT_EQ(screen(d)["type"], "StartScreen");
    EXPECT_EQ(d["frame"], 132 + 2 + 30 + 6);  // down, four moves, up
    EXPECT_EQ(node(d["scene"], "particle")["x"], 300);  // the fire followed the finger to the end
    EXPECT_EQ(node(d["scene"], "particle")["y"], 200);
    const json e = e2e::readJson(dir / "e.json");
    EXPECT_EQ(node(e["scene"], "particle")["x"], 50);
}

// Moves and batches hand the game several touches and keys in one frame, as a
// fast finger or mouse does between two frames.
TEST(Harness, MovesAndABatchArriveInOneFrame) {
    const auto dir = e2e::freshFolder();
    layRecord(dir);
    const auto run = e2e::runHeadless(dir,
                                      "wait 2.2s\ntap 50 50\nwait 30\ndown 100 100\nmoves 120 110 140 120 160 130\n"
                                      "dump d.json\nbatch\nmove 200 150\nup 200 150\nswipe 70 80 90 95 5\n"
                                      "down 20 300\nframe\ndump e.json\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const json d = e2e::readJson(dir / "d.json");
    ASSERT_EQ(screen(d)["type"], "StartScreen");
    EXPECT_EQ(d["frame"], 132 + 2 + 30 + 2);  // down, then the three moves together
    EXPECT_EQ(node(d["scene"], "particle")["x"], 160);
    const json e = e2e::readJson(dir / "e.json");
    EXPECT_EQ(e["frame"], d["frame"].get<int>() + 1) << "the whole batch in one frame";
    EXPECT_EQ(node(e["scene"], "particle")["x"], 20) << "the batch's last touch";
}

struct BadRun {
    std::vector<std::string> args;
    std::string script;  // empty: the arguments alone are the mistake
    std::string mentions;
};

void PrintTo(const BadRun& c, std::ostream* os) {
    for (const auto& arg : c.args) *os << arg << ' ';
    for (char ch : c.script) *os << (ch == '\n' ? std::string(" / ") : std::string(1, ch));
}

class HarnessRefuses : public testing::TestWithParam<BadRun> {};

// Mistakes end the run with status 2 and a message, before the game starts:
// the dump in front of the bad line is never written.
TEST_P(HarnessRefuses, WithStatusTwoAndAMessage) {
    const auto dir = e2e::freshFolder();
    const BadRun& bad = GetParam();
    const auto run = bad.script.empty() ? e2e::runWithArgs(dir, bad.args)
                                        : e2e::runHeadless(dir, "dump first.json\n" + bad.script, bad.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.errors.find(bad.mentions), std::string::npos) << run.errors;
    EXPECT_FALSE(std::filesystem::exists(dir / "first.json"));
}

INSTANTIATE_TEST_SUITE_P(
    Mistakes, HarnessRefuses,
    testing::Values(BadRun{{}, "wait 1\n# fine so far\nhop 3 4\n", "line 4: unknown command \"hop\""},
                    BadRun{{}, "tap 10\n", "line 2: "},
                    BadRun{{}, "clock +1e19\n", "line 2: clock jumps by at most 253402300799 seconds"},
                    BadRun{{"--no-render"}, "wait 1\nscreenshot s.png\n", "line 3: screenshot needs drawn frames"},
                    BadRun{{"--headless", "--size", "640by360"}, "", "--size"},
                    BadRun{{"--script", "x.txt"}, "", "--script needs --headless"},
                    // A log or a data folder below a plain file can never be written.
                    BadRun{{"--log", "script.txt/events.jsonl"}, "wait 1\n", "event log: cannot open"},
                    BadRun{{"--data-dir", "script.txt/data"}, "wait 1\n", "cannot create the data folder"}));

// Every frame lasts 1/fps: a second is 30 frames at --fps 30 and the logo's
// left part gets exactly as far as in 60 frames at the default rate, drawn or
// not. "quit" ends the script where it stands.
TEST(Harness, FrameTimeFollowsFpsAndNoRenderKeepsTheLogic) {
    const auto slow = e2e::freshFolder() / "slow";
    const auto fast = slow.parent_path() / "fast";
    std::filesystem::create_directories(slow);
    std::filesystem::create_directories(fast);
    const auto slowRun =
        e2e::runHeadless(slow, "wait 0.4s\ndump d.json\nquit\ndump after.json\n", {"--no-render", "--fps", "30"});
    const auto fastRun = e2e::runHeadless(fast, "wait 24\ndump d.json\n");
    ASSERT_EQ(slowRun.status, 0) << slowRun.errors;
    ASSERT_EQ(fastRun.status, 0) << fastRun.errors;
    const json d30 = e2e::readJson(slow / "d.json");
    const json d60 = e2e::readJson(fast / "d.json");
    EXPECT_EQ(d30["frame"], 12);
    EXPECT_EQ(d60["frame"], 24);
    EXPECT_FALSE(std::filesystem::exists(slow / "after.json"));  // quit ends the run there
    const double x30 = node(d30["scene"], "logoLeft")["x"], x60 = node(d60["scene"], "logoLeft")["x"];
    EXPECT_GT(x30, 0) << "the left part has come in from beyond the left edge";
    EXPECT_NEAR(x30, x60, 0.01);
}

}  // namespace
