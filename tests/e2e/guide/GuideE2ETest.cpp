// The guided lesson played through the game binary, opened with --open guide:
// the whole lesson tap by tap and touch by touch to the main menu, the path
// drawn in one touch, the back key during the hand's demonstration, the
// player's files untouched, and every text inside the window on small and
// large screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "HarnessDriver.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Where a script touches on a W x H screen: the 3 x 3 board stands with its
// middle column a third across the window and its middle row half way up,
// its tiles five sevenths of the height over three. Worked out from the
// screen alone, so a board laid out in the wrong place fails the tests.
struct Screen {
    int W = 1280, H = 720;
    std::string size() const { return std::to_string(W) + "x" + std::to_string(H); }
    std::string tile(int row, int col) const {
        const double side = H / 7.0 * 5 / 3;
        return std::to_string(int(W / 3.0 + (col - 1) * side)) + " " + std::to_string(int(H / 2.0 + (1 - row) * side));
    }
    // On the cat, away from the board.
    std::string aside() const { return std::to_string(int(W * 0.9)) + " " + std::to_string(int(H * 0.1)); }
    std::string taps(int n) const {
        std::string script;
        for (int i = 0; i < n; ++i) script += "tap " + aside() + "\n";
        return script;
    }
};

// The path as six separate touches, candy 3, 0, 1, 2, 4 and the girl, the boy given time to walk.
std::string pathTouches(const Screen& s) {
    std::string script;
    for (auto [row, col] : {std::pair{1, 0}, {0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}})
        script += "tap " + s.tile(row, col) + "\nwait 10\n";
    return script;
}

struct Lesson {
    e2e::GameRun run;
    std::vector<json> events;

    json dump(const std::string& name) const { return e2e::readJson(run.dir / name); }
    std::vector<json> of(const std::string& kind) const {
        std::vector<json> found;
        for (const json& e : events)
            if (e["event"] == kind) found.push_back(e);
        return found;
    }
    int sounds(const std::string& file) const {
        int n = 0;
        for (const json& e : of("sound")) n += e["file"] == file;
        return n;
    }
};

// Every run starts its wall clock at 2026-01-01 00:00:00 UTC; the game runs with TZ=UTC.
constexpr const char* kClock = "1767225600";

// How the lesson is reached: straight from the command line, or as a new
// player does, past the logo and the title screen, whose first tap opens it.
enum class Way { OpenGuide, FirstRun };

Lesson play(const std::string& script, const Screen& screen = {}, const fs::path& dir = e2e::freshFolder(),
            Way way = Way::OpenGuide) {
    Lesson lesson;
    std::vector<std::string> args = {"--size", screen.size(), "--seed", "5", "--clock", kClock, "--log",
                                     "events.jsonl"};
    if (way == Way::OpenGuide) args.insert(args.end(), {"--open", "guide"});
    // Past the logo, then the title's tap and its 0.3 s turn.
    const std::string opening = way == Way::OpenGuide ? "wait 3\n" : "wait 2.2s\n" + screen.taps(1) + "wait 0.5s\n";
    lesson.run = e2e::runHeadless(dir, opening + script, args);
    lesson.events = e2e::readJsonLines(dir / "events.jsonl");
    return lesson;
}

// The lesson's layer in a dump, or null when the running scene has none.
const json* guideLayer(const json& dump) { return e2e::shownOfType(dump, "GuideArcade"); }
int step(const json& dump) {
    const json* guide = guideLayer(dump);
    return guide ? (*guide)["state"]["guideStep"].get<int>() : -1;
}
std::string bubbleText(const json& dump) {
    const json* text = e2e::findNode(*guideLayer(dump), "guideText");
    return text ? (*text)["text"].get<std::string>() : "";
}

TEST(GuideLesson, SevenTapsSixTouchesOnThePathAndNineTapsReachTheMainMenuAtOnce) {
    const Screen s;
    const Lesson lesson = play("dump start.json\n" + s.taps(7) + "dump tapped.json\n" + pathTouches(s) +
                               "wait 0.5s\ndump drawn.json\n" + s.taps(8) + "dump goodbye.json\n" + s.taps(1) +
                               "wait 2\ndump menu.json\n");
    ASSERT_EQ(lesson.run.status, 0) << lesson.run.errors;
    const json start = lesson.dump("start.json");
    EXPECT_EQ(step(start), 0);
    EXPECT_EQ(bubbleText(start), "Hi,\ntap to begin\nyour lesson.");
    EXPECT_EQ(step(lesson.dump("tapped.json")), 7);
    const json drawn = lesson.dump("drawn.json");
    EXPECT_EQ(step(drawn), 14);
    EXPECT_EQ(bubbleText(drawn), "Successful.\nTap to read\nmore guide.");
    EXPECT_EQ(lesson.sounds("Audio/collected.wav"), 5) << "the boy ate every candy on his way";
    const json goodbye = lesson.dump("goodbye.json");
    EXPECT_EQ(step(goodbye), 22);
    EXPECT_EQ(bubbleText(goodbye), "Goodbye.");

    // The last tap: the main menu under "start", straight away, without a transition.
    const json menu = lesson.dump("menu.json");
    EXPECT_EQ(guideLayer(menu), nullptr);
    const json* mainMenu = e2e::findNode(menu["scene"], "start");
    ASSERT_NE(mainMenu, nullptr);
    EXPECT_EQ((*mainMenu)["type"], "StartScreen");
    const std::vector<json> scenes = lesson.of("scene");
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back()["action"], "replace");
    EXPECT_EQ(scenes.back()["transition"], "none");
    // Sixteen taps and the six touches, each heard as it begins and as it ends.
    EXPECT_EQ(lesson.sounds("Audio/button_release.wav"), 16 + 6);
    EXPECT_EQ(lesson.sounds("Audio/button_pressed.wav"), 16 + 6);
}

TEST(GuideLesson, ANewPlayersFirstTapOnTheTitleOpensTheLessonAndItEndsInTheMainMenu) {
    const Screen s;
    const fs::path dir = e2e::freshFolder();
    const Lesson lesson = play("dump start.json\n" + s.taps(7) + pathTouches(s) + s.taps(9) + "wait 2\ndump menu.json\n",
                               s, dir, Way::FirstRun);
    ASSERT_EQ(lesson.run.status, 0) << lesson.run.errors;
    const json start = lesson.dump("start.json");
    EXPECT_EQ(step(start), 0);
    EXPECT_NE(e2e::findNode(start["scene"], "start"), nullptr) << "the lesson opens under \"start\"";
    EXPECT_EQ((*e2e::findNode(lesson.dump("menu.json")["scene"], "start"))["type"], "StartScreen");
    // The title's tap made the record; the lesson wrote nothing after it.
    std::vector<json> writes = lesson.of("write");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0]["file"], "database.txt");
    EXPECT_TRUE(fs::exists(dir / "data/database.txt"));
}

TEST(GuideLesson, OneTouchFromTheBoyUpAcrossAndDownIntoTheGirlPassesStepsSevenToTwelve) {
    const Screen s;
    std::string touch = "down " + s.tile(2, 0) + "\n";
    for (auto [row, col] : {std::pair{1, 0}, {0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}})
        touch += "move " + s.tile(row, col) + "\n";
    const Lesson lesson = play(s.taps(7) + touch + "dump moved.json\nup " + s.tile(2, 2) + "\n" +
                               "dump lifted.json\n" + s.taps(1) + "dump next.json\nwait 1s\ndump end.json\n");
    ASSERT_EQ(lesson.run.status, 0) << lesson.run.errors;
    EXPECT_EQ(step(lesson.dump("moved.json")), 13) << "the finger is on the girl";
    EXPECT_EQ(bubbleText(lesson.dump("moved.json")), "Successful.\nTap to read\nmore guide.");
    EXPECT_EQ(step(lesson.dump("lifted.json")), 14) << "lifting the finger passes step 13";
    EXPECT_EQ(bubbleText(lesson.dump("next.json")), "We have\n4 MODEs\nfor you.");

    // The boy followed, eating each candy; on the girl's tile the two captions stand.
    EXPECT_EQ(lesson.sounds("Audio/collected.wav"), 5);
    const json end = lesson.dump("end.json");
    const json& guide = *guideLayer(end);
    std::map<std::string, int> captions;
    for (const json& child : guide["children"])
        if (child["type"] == "Label") ++captions[child["text"].get<std::string>()];
    EXPECT_EQ(captions["18+"], 1);
    EXPECT_EQ(captions["not for child"], 1);
}

TEST(GuideLesson, TheBackKeyDuringTheHandsDemonstrationOpensTheMainMenuWithAPageTurn) {
    const Screen s;
    const Lesson lesson = play(s.taps(5) + "wait 0.5s\ndump demo.json\nkey back\nwait 1s\ndump menu.json\n");
    ASSERT_EQ(lesson.run.status, 0) << lesson.run.errors;
    const json demo = lesson.dump("demo.json");
    EXPECT_EQ(step(demo), 5);
    const std::vector<json> scenes = lesson.of("scene");
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back()["action"], "replace");
    EXPECT_EQ(scenes.back()["transition"], "page-turn-forward");
    EXPECT_EQ(scenes.back()["duration"], 0.5);
    EXPECT_EQ(lesson.sounds("Audio/replace_scene.wav"), 5 + 1) << "each of the five taps, and the page turn";
    const json menu = lesson.dump("menu.json");
    const json* mainMenu = e2e::findNode(menu["scene"], "start");
    ASSERT_NE(mainMenu, nullptr);
    EXPECT_EQ((*mainMenu)["type"], "StartScreen");
}

TEST(GuideLesson, ThePlayersRecordAndProgressAreTheSameByteForByteAfterTheLesson) {
    const fs::path dir = e2e::freshFolder();
    // Four lives, the next one due nine minutes after the lesson starts, stars in
    // both balances, an ad life an hour ago, a few results since the last ad.
    const std::map<std::string, std::string> files = {
        {"database.txt", "4\n0\n59\n23\n31\n11\n125\n7\n2\n0\n0\n23\n31\n11\n125\n1\n80\n1\n60\n3"},
        {"Maps/arcade/Level.txt", "3\n2\n0\n-1\n-1"},
        {"Maps/time/Level.txt", "1\n0\n-1"},
        {"Maps/dark/Level.txt", "0\n-1"},
        {"Maps/trap/Level.txt", "2\n3\n1\n0"},
    };
    for (const auto& [name, text] : files) {
        fs::create_directories((dir / "data" / name).parent_path());
        std::ofstream(dir / "data" / name, std::ios::binary) << text;
    }
    const Screen s;
    const Lesson lesson =
        play(s.taps(7) + pathTouches(s) + s.taps(9) + "wait 2\n", s, dir);
    ASSERT_EQ(lesson.run.status, 0) << lesson.run.errors;
    for (const auto& [name, text] : files) EXPECT_EQ(e2e::readText(dir / "data" / name), text) << name;
    EXPECT_TRUE(lesson.of("write").empty()) << "nothing was saved";
}

// Everything the player reads (the bubble, its text, the guide button's
// picture, the captions) lies inside the window at every step.
TEST(GuideLesson, EveryTextStaysInsideTheWindowOnSmallAndLargeScreens) {
    for (const Screen s : {Screen{800, 480}, Screen{960, 540}, Screen{1280, 720}}) {
        std::string script = "dump s0.json\n";
        for (int k = 1; k <= 7; ++k) script += s.taps(1) + "dump s" + std::to_string(k) + ".json\n";
        script += pathTouches(s) + "wait 0.5s\ndump s14.json\n";
        for (int k = 15; k <= 22; ++k) script += s.taps(1) + "dump s" + std::to_string(k) + ".json\n";
        const fs::path dir = e2e::freshFolder();
        const Lesson lesson = play(script, s, dir);
        ASSERT_EQ(lesson.run.status, 0) << lesson.run.errors;
        bool bubbleShrunk = false;
        for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 14, 15, 16, 17, 18, 19, 20, 21, 22}) {
            const json dump = lesson.dump("s" + std::to_string(k) + ".json");
            const json* guide = guideLayer(dump);
            ASSERT_NE(guide, nullptr) << s.size() << " step " << k;
            EXPECT_EQ((*guide)["state"]["guideStep"], k) << s.size();
            for (const json& child : (*guide)["children"]) {
                const bool read = child["type"] == "Label" || child["name"] == "bubble" ||
                                  (child.value("frame", "") == "guide_on.png" && child["visible"] == true);
                if (!read) continue;
                const json& box = child["box"];
                const std::string what = s.size() + " step " + std::to_string(k) + " " + child.dump().substr(0, 80);
                EXPECT_GE(double(box[0]), -0.01) << what;
                EXPECT_GE(double(box[1]), -0.01) << what;
                EXPECT_LE(double(box[0]) + double(box[2]), s.W + 0.01) << what;
                EXPECT_LE(double(box[1]) + double(box[3]), s.H + 0.01) << what;
                if (child["name"] == "bubble") {
                    bubbleShrunk = double(child["scaleX"]) < 0.35 - 1e-6;
                }
            }
        }
        if (s.H < 720) {
            EXPECT_TRUE(bubbleShrunk) << s.size() << ": the lesson's bubble is too big for it";
        }
    }
}

}  // namespace
