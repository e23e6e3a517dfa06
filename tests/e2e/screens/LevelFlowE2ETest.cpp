// From one level to the next without the command line: a level won or lost
// hands over to the result overlay, whose Next, Retry and Menu lead on; the
// level selection opens the level a player taps; the pause overlay resumes,
// restarts for a life, exits for free and sets the volumes. Each flow runs
// the real game headless, reading its dumps, its event log and its files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BoardRun.h"
#include "HarnessDriver.h"
#include "PlayerRecord.h"
#include "TileCentre.h"

namespace {

namespace fs = std::filesystem;
using e2e::tileCentre;
using nlohmann::json;

// Level 0: the boy top left, the girl bottom left, one way round the bricks (7 tiles).
const char* const kLevel = "1\t0\t0\n3\t3\t0\n1\t0\t0\n";
// The swipes that win it.
const std::string kWinningSwipes = "swipe " + tileCentre(0, 0) + " " + tileCentre(0, 2) + " 12\n" + "swipe " +
                                   tileCentre(0, 2) + " " + tileCentre(2, 2) + " 12\n" + "swipe " +
                                   tileCentre(2, 2) + " " + tileCentre(2, 0) + " 12\n";

// A player's record: `life` lives with the timer just started, no stars, music on, `playCount` results.
std::string record(int life, int playCount = 0, int moneyReal = 0) { return e2e::playerRecord(life, playCount, moneyReal); }
using e2e::kClock;

// `lines` progress lines for Arcade in the player's copy: the first `open` ones 0, the rest locked.
std::string progress(int lines, int open) {
    std::string text;
    for (int k = 0; k < lines; ++k) text += (k ? "\n" : "") + std::string(k < open ? "0" : "-1");
    return text;
}

// Line n (from 1) of a record file's text.
int recordLine(const std::string& text, int n) {
    std::size_t at = 0;
    for (int k = 1; k < n; ++k) at = text.find('\n', at) + 1;
    return std::stoi(text.substr(at));
}

struct Flow {
    e2e::GameRun run;
    std::vector<json> events;
    fs::path dir;

    json dump(const std::string& name) const { return e2e::readJson(dir / name); }
    std::string file(const std::string& relative) const { return e2e::readText(dir / "data" / relative); }
    // Events of one kind, optionally with one field equal to a value.
    std::vector<json> of(const std::string& kind, const std::string& key = "", const std::string& value = "") const {
        std::vector<json> found;
        for (const json& e : events)
            if (e["event"] == kind && (key.empty() || e.value(key, "") == value)) found.push_back(e);
        return found;
    }
    int sounds(const std::string& file) const { return int(of("sound", "file", file).size()); }
    // The pages that replaced one another after the level opened at launch.
    std::vector<json> pageChanges() const {
        std::vector<json> found;
        for (const json& e : of("scene", "action", "replace"))
            if (e["frame"] > 0) found.push_back(e);
        return found;
    }
};

struct Player {
    std::string record;
    std::string progress = ::progress(3, 1);
    int levels = 2;  // level files 0 .. levels - 1, all the same board
    std::string open = "arcade:0";
};

Flow play(const Player& player, const std::string& script) {
    Flow f;
    f.dir = e2e::freshFolder();
    // The levels and the progress go into the folder of the mode that opens;
    // the same progress is laid over the shipped one, so that the mode has
    // exactly these levels (the shipped file's further levels would follow
    // the player's copy otherwise).
    const std::string mode = player.open.substr(0, player.open.find(':'));
    const fs::path folder = f.dir / "data/Maps" / mode;
    const fs::path shipped = f.dir / "overlay/Maps" / mode;
    fs::create_directories(folder);
    fs::create_directories(shipped);
    if (!player.record.empty()) std::ofstream(f.dir / "data/database.txt") << player.record;
    std::ofstream(folder / "Level.txt") << player.progress;
    std::ofstream(shipped / "Level.txt") << player.progress;
    for (int k = 0; k < player.levels; ++k) std::ofstream(folder / (std::to_string(k) + ".txt")) << kLevel;
    f.run = e2e::runHeadless(f.dir, "wait 5\n" + script,
                             {"--size", "1280x720", "--seed", "3", "--clock", kClock, "--log", "events.jsonl",
                              "--open", player.open, "--assets", (f.dir / "overlay").string(), "--assets",
                              SUGARTRAIL_BUILT_ASSETS});
    f.events = e2e::readJsonLines(f.dir / "events.jsonl");
    return f;
}

// Every node of the running scene, depth first.
std::vector<const json*> nodes(const json& dump) { return e2e::allNodes(dump["scene"]); }
// The first node showing that picture, or of that type.
const json* withFrame(const json& dump, const std::string& frame) { return e2e::findNodeShowing(dump["scene"], frame); }
const json* ofType(const json& dump, const std::string& type) { return e2e::findNodeOfType(dump["scene"], type); }
// "x y" of a node's centre, for a script.
std::string at(const json* node) {
    EXPECT_NE(node, nullptr);
    return node ? e2e::centreOf(*node) : "0 0";
}
// The level button showing this level number.
const json* levelButton(const json& dump, int level) {
    for (const json* n : nodes(dump))
        if ((*n)["type"] == "ButtonWithStar" && (*n)["state"]["label"] == std::to_string(level)) return n;
    return nullptr;
}

// The board's Menu and pause buttons, where a dump of the level shows them.
std::string menuButton() { return e2e::boardButton({"arcade", {kLevel}}, e2e::BoardButton::Menu); }
std::string pauseButton() { return e2e::boardButton({"arcade", {kLevel}}, e2e::BoardButton::Pause); }

// The probe: the same run up to a point, dumped, to find where its buttons are.
json probe(const Player& player, const std::string& script) {
    const Flow f = play(player, script + "dump probe.json\n");
    EXPECT_EQ(f.run.status, 0) << f.run.errors;
    return f.run.status == 0 ? f.dump("probe.json") : json();
}

TEST(LevelFlow, AWonLevelIsRecordedItsStarsFillAndNextOpensTheLevelAfter) {
    const Player player{.record = record(5)};
    const std::string toResult = kWinningSwipes + "wait 2.5s\n";
    const json result = probe(player, toResult);
    const Flow f = play(player, toResult + "dump result.json\ntap " + at(withFrame(result, "next.png")) +
                                   "\nwait 1s\ndump next.json\n");
    ASSERT_EQ(f.run.status, 0) << f.run.errors;

    // Half a second after the win the overlay comes, under "result", over the paused board.
    const int won = f.of("sound", "file", "Audio/win.wav").at(0)["frame"];
    const int shown = f.of("ad", "name", "Result screen").at(0)["frame"];
    EXPECT_NEAR(shown - won, 30, 1);
    const json shownDump = f.dump("result.json");
    const json& scene = shownDump["scene"];
    ASSERT_NE(e2e::findNode(scene, "result"), nullptr);
    EXPECT_EQ((*e2e::findNode(scene, "result"))["type"], "ResultScreen");
    EXPECT_TRUE((*e2e::findNode(scene, "gaming"))["paused"]);

    // Three stars, each half a second to fill, each sounding a frame after it is full.
    const auto stars = f.of("sound", "file", "Audio/star.wav");
    ASSERT_EQ(stars.size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(int(stars[std::size_t(k)]["frame"]) - shown, 31 * (k + 1), 2) << k;

    // The files: three stars on level 0, level 1 unlocked, three stars paid, one result counted.
    EXPECT_EQ(f.file("Maps/arcade/Level.txt"), "3\n0\n-1");
    const json& db = shownDump["database"];
    EXPECT_EQ(db["moneyReal"], 3);
    EXPECT_EQ(db["playCount"], 1);
    const std::string onDisk = f.file("database.txt");
    EXPECT_EQ(recordLine(onDisk, 1), 5);
    EXPECT_EQ(recordLine(onDisk, 8), 3) << "stars";
    EXPECT_EQ(recordLine(onDisk, 20), 1) << "results since the last ad";

    // Next: level 1, through a page turn, and no life spent.
    const auto replaces = f.of("scene", "action", "replace");
    ASSERT_FALSE(replaces.empty());
    EXPECT_EQ(replaces.back()["transition"], "page-turn-forward");
    EXPECT_EQ(replaces.back()["duration"], 0.5);
    const json next = f.dump("next.json");
    const json* game = e2e::findNode(next["scene"], "gaming");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ((*game)["state"]["level"], 1);
    EXPECT_EQ(next["database"]["life"], 5);
}

TEST(LevelFlow, ALostLevelCostsALifeAndRetryOpensItAgainWithAFlip) {
    const Player player{.record = record(3)};
    const std::string toResult = "key back\nwait 1s\n";
    const json result = probe(player, toResult);
    EXPECT_EQ((*withFrame(result, "next.png"))["scaleX"], 0) << "no Next after a loss";
    const Flow f = play(player, toResult + "tap " + at(withFrame(result, "retry.png")) + "\nwait 1s\ndump retry.json\n");
    ASSERT_EQ(f.run.status, 0) << f.run.errors;
    EXPECT_EQ(f.of("scene", "action", "replace").back()["transition"], "flip-x");
    const json retry = f.dump("retry.json");
    EXPECT_EQ((*e2e::findNode(retry["scene"], "gaming"))["state"]["level"], 0);
    EXPECT_EQ(retry["database"]["life"], 2);
    EXPECT_EQ(recordLine(f.file("database.txt"), 1), 2);
    EXPECT_EQ(recordLine(f.file("database.txt"), 20), 1);
    EXPECT_EQ(f.file("Maps/arcade/Level.txt"), progress(3, 1)) << "a loss leaves the progress alone";
    EXPECT_EQ(f.sounds("Audio/star.wav"), 0);
}

TEST(LevelFlow, MenuOpensTheLevelSelectionOnThePageOfTheNextLevelWithTheWonStars) {
    // Eleven levels won with two stars, the twelfth (level 11) open: it is on page 2.
    std::string lines;
    for (int k = 0; k < 11; ++k) lines += "2\n";
    lines += "0\n-1\n-1";
    const Player player{.record = record(5), .progress = lines, .levels = 12, .open = "arcade:11"};
    const std::string toResult = kWinningSwipes + "wait 2.5s\n";
    const json result = probe(player, toResult);
    const Flow f =
        play(player, toResult + "tap " + at(withFrame(result, "menu.png")) + "\nwait 1s\ndump select.json\n");
    ASSERT_EQ(f.run.status, 0) << f.run.errors;
    EXPECT_EQ(f.of("scene", "action", "replace").back()["transition"], "slide-in-left");
    const json select = f.dump("select.json");
    const json* screen = e2e::findNode(select["scene"], "gaming");
    ASSERT_NE(screen, nullptr) << "the result's Menu adds the level selection under \"gaming\"";
    EXPECT_EQ((*screen)["type"], "SelectLevelScreen");
    EXPECT_EQ((*screen)["state"]["page"], 2);
    EXPECT_EQ((*screen)["state"]["pageCount"], 2);
    ASSERT_NE(levelButton(select, 11), nullptr);
    EXPECT_EQ((*levelButton(select, 11))["state"]["star"], 3);
    EXPECT_TRUE((*levelButton(select, 13))["state"]["disabled"]);
    EXPECT_EQ(levelButton(select, 5), nullptr) << "page 1 is not shown";
}

TEST(LevelFlow, TheLevelSelectionOpensAnOpenLevelAndNotALockedOne) {
    const Player player{.record = record(5), .progress = progress(23, 2), .levels = 2};
    const std::string toSelection = "tap " + menuButton() + "\nwait 1s\n";
    const json select = probe(player, toSelection);
    const Flow f = play(player, toSelection + "tap " + at(levelButton(select, 2)) + "\nwait 1s\ndump locked.json\n" +
                                   "tap " + at(levelButton(select, 1)) + "\nwait 1s\ndump opened.json\n");
    ASSERT_EQ(f.run.status, 0) << f.run.errors;
    const auto replaces = f.pageChanges();
    ASSERT_EQ(replaces.size(), 2u) << "the Menu button, then the open level; the locked one opened nothing";
    EXPECT_EQ(replaces[0]["transition"], "turn-off-tiles");
    EXPECT_EQ(replaces[1]["transition"], "page-turn-forward");
    EXPECT_EQ((*e2e::findNode(f.dump("locked.json")["scene"], "select"))["type"], "SelectLevelScreen");
    const json opened = f.dump("opened.json");
    EXPECT_EQ((*e2e::findNode(opened["scene"], "gaming"))["state"]["level"], 1);
    EXPECT_EQ(opened["database"]["life"], 5) << "opening a level spends no life";
    // The arrows of page 1 of 3: only the next one shows.
    EXPECT_EQ((*e2e::findNode(select["scene"], "pPage"))["scaleX"], 0);
    EXPECT_NE((*e2e::findNode(select["scene"], "nPage"))["scaleX"], 0);
}

TEST(LevelFlow, WithoutALifeATouchedLevelShowsANoteThatRisesAndFades) {
    const Player player{.record = record(0), .progress = progress(10, 10), .levels = 1};
    const std::string toSelection = "tap " + menuButton() + "\nwait 1s\n";
    const json select = probe(player, toSelection);
    const json* level9 = levelButton(select, 9);
    // The first tap dismisses the message box; the second touches level 9.
    const Flow f = play(player, toSelection + "tap 640 360\ntap " + at(level9) + "\ndump note.json\nwait 0.5s\ndump risen.json\n" +
                                   "wait 1s\ndump gone.json\n");
    ASSERT_EQ(f.run.status, 0) << f.run.errors;
    const auto notes = [](const json& dump) {
        std::vector<json> found;
        for (const json* n : nodes(dump))
            if (n->value("text", "").rfind("No life. Get life after ", 0) == 0) found.push_back(*n);
        return found;
    };
    const auto first = notes(f.dump("note.json"));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]["text"], "No life. Get life after 09:59");
    // Level 9 is at the right edge: the note stands to the left of the finger, inside the window.
    const json& box = first[0]["box"];
    EXPECT_LE(double(box[0]) + double(box[2]), 1280.0);
    EXPECT_LT(double(first[0]["x"]), double((*level9)["x"]));
    const auto risen = notes(f.dump("risen.json"));
    ASSERT_EQ(risen.size(), 1u);
    EXPECT_NEAR(double(risen[0]["y"]) - double(first[0]["y"]), 25, 2);
    EXPECT_LT(int(risen[0]["opacity"]), 255);
    EXPECT_TRUE(notes(f.dump("gone.json")).empty());
    EXPECT_EQ(f.pageChanges().size(), 1u) << "only the Menu button changed the page";
    EXPECT_EQ(f.of("messagebox", "text", "Watch video to get life.").size(), 1u);
}

TEST(LevelFlow, PauseStopsTheBoardAndResumeGoesOnFromThere) {
    const Player player{.record = record(5)};
    // The boy is on his way along a long swipe when the pause button is pressed.
    const std::string toPause = "swipe " + tileCentre(0, 0) + " " + tileCentre(0, 2) + " 2\ntap " + pauseButton() +
                                "\nwait 5\n";
    const json paused = probe(player, toPause);
    const Flow f = play(player, toPause + "dump paused.json\nwait 2s\ndump later.json\ntap " +
                                   at(withFrame(paused, "button.png")) + "\nwait 1\ndump resumed.json\n");
    ASSERT_EQ(f.run.status, 0) << f.run.errors;
    const auto game = [&](const std::string& name) { return *e2e::findNode(f.dump(name)["scene"], "gaming"); };
    const json before = game("paused.json"), later = game("later.json"), resumed = game("resumed.json");
    EXPECT_TRUE(before["paused"]);
    EXPECT_EQ(later["state"]["elapsed"], before["state"]["elapsed"]) << "no play time passes under the pause";
    EXPECT_EQ(later, before) << "nothing on the board moves under the pause";
    EXPECT_FALSE(resumed["paused"]);
    EXPECT_GT(double(resumed["state"]["elapsed"]), double(before["state"]["elapsed"]));
    EXPECT_EQ(ofType(f.dump("resumed.json"), "PauseScreen"), nullptr);
}

TEST(LevelFlow, TheClockOfATimeLevelStandsStillUnderThePause) {
    const Player player{.record = record(5), .open = "time:0"};
    const std::string toPause = "tap " + tileCentre(0, 1) + "\nwait 0.5s\ntap " + pauseButton() + "\nwait 5\n";
    const json paused = probe(player, toPause);
    const Flow f = play(player, toPause + "dump paused.json\nwait 1s\ndump later.json\ntap " +
                                    at(withFrame(paused, "button.png")) + "\nwait 30\ndump resumed.json\n");
    ASSERT_EQ(f.run.status, 0) << f.run.errors;
    const auto timeLeft = [&](const std::string& name) {
        const json dump = f.dump(name);
        const json* game = e2e::findNode(dump["scene"], "gaming");
        EXPECT_NE(game, nullptr);
        return game ? double((*game)["state"]["timeLeft"]) : 0.0;
    };
    const double atPause = timeLeft("paused.json");
    EXPECT_GT(atPause, 0);
    EXPECT_EQ(timeLeft("later.json"), atPause) << "the clock stands still while the game is paused";
    EXPECT_NEAR(timeLeft("resumed.json"), atPause - 30.0 / 60, 0.02) << "and runs on after Resume";
}

TEST(LevelFlow, PauseRestartCostsALifeAndExitCostsNothing) {
    const Player player{.record = record(5)};
    const std::string toPause = "tap " + tileCentre(0, 1) + "\ntap " + pauseButton() + "\nwait 5\n";
    const json paused = probe(player, toPause);
    // The three yellow buttons from the top: Resume, Restart, Exit.
    std::vector<const json*> buttons;
    for (const json* n : nodes(paused))
        if (n->value("frame", "") == "button.png") buttons.push_back(n);
    ASSERT_EQ(buttons.size(), 3u);
    std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return double((*a)["y"]) > double((*b)["y"]); });

    const Flow restart = play(player, toPause + "tap " + at(buttons[1]) + "\nwait 1s\ndump restarted.json\n");
    ASSERT_EQ(restart.run.status, 0) << restart.run.errors;
    const json restarted = restart.dump("restarted.json");
    EXPECT_EQ(restarted["database"]["life"], 4);
    EXPECT_EQ((*e2e::findNode(restarted["scene"], "gaming"))["state"]["path"].size(), 1u) << "a fresh board";
    EXPECT_EQ(restart.of("scene", "action", "replace").back()["transition"], "page-turn-forward");

    const Flow exit = play(player, toPause + "tap " + at(buttons[2]) + "\nwait 5\ndump exited.json\n");
    ASSERT_EQ(exit.run.status, 0) << exit.run.errors;
    const json exited = exit.dump("exited.json");
    EXPECT_EQ(exited["database"]["life"], 5);
    EXPECT_EQ((*e2e::findNode(exited["scene"], "start"))["type"], "StartScreen");
    EXPECT_EQ(exit.of("scene", "action", "replace").back()["transition"], "none");
}

TEST(LevelFlow, AVolumeSliderIsHeardOnEveryMoveAndSavedOnceWhenTheFingerLifts) {
    const Player player{.record = record(5)};
    const std::string toPause = "tap " + pauseButton() + "\nwait 5\n";
    const json paused = probe(player, toPause);
    // The fills of the two sliders, full at the start: their boxes are the bars' whole lengths.
    std::vector<const json*> fills;
    for (const json* n : nodes(paused))
        if (n->value("frame", "") == "bar_b.png") fills.push_back(n);
    ASSERT_EQ(fills.size(), 2u);
    const json* music = double((*fills[0])["y"]) > double((*fills[1])["y"]) ? fills[0] : fills[1];
    const json& box = (*music)["box"];
    const double left = box[0], width = box[2], y = double(box[1]) + double(box[3]) / 2;
    const auto point = [&](double fraction) {
        return std::to_string(left + fraction * width) + " " + std::to_string(y);
    };
    // From the right end to a quarter of the way along (a hair past it: the
    // volume is truncated); then down to the left end.
    const Flow f = play(player, toPause + "swipe " + point(0.99) + " " + point(0.255) + " 6\ndump quarter.json\n" +
                                   "swipe " + point(0.5) + " " + point(0) + " 4\ndump zero.json\n");
    ASSERT_EQ(f.run.status, 0) << f.run.errors;
    const auto volumes = f.of("music", "action", "volume");
    ASSERT_GE(volumes.size(), 6u) << "heard on every movement";
    EXPECT_EQ(f.dump("quarter.json")["database"]["musicVol"], 25);
    EXPECT_EQ(f.dump("zero.json")["database"]["musicVol"], 0);
    EXPECT_EQ(volumes.back()["volume"], "0");
    EXPECT_EQ(f.of("write", "file", "database.txt").size(), 2u) << "one save a drag";
    EXPECT_EQ(f.file("database.txt").substr(0, 2), "5\n");
    EXPECT_NE(f.file("database.txt").find("\n1\n0\n1\n100\n"), std::string::npos) << "music on, volume 0";
}

TEST(LevelFlow, EverySeventhResultShowsAnAdAndTheResultGoesOnWhenItCloses) {
    const Player player{.record = record(5, 6)};
    const Flow f = play(player, "key back\nwait 1s\ndump ad.json\nadclosed\nwait 1s\ndump closed.json\n");
    ASSERT_EQ(f.run.status, 0) << f.run.errors;
    EXPECT_EQ(f.of("ad", "action", "fullscreen").size(), 1u);
    const json ad = f.dump("ad.json");
    ASSERT_NE(e2e::findNode(ad["scene"], "waiting"), nullptr);
    EXPECT_TRUE((*e2e::findNode(ad["scene"], "result"))["paused"]);
    EXPECT_EQ(ad["database"]["playCount"], 0);
    const json closed = f.dump("closed.json");
    EXPECT_EQ(e2e::findNode(closed["scene"], "waiting"), nullptr);
    EXPECT_FALSE((*e2e::findNode(closed["scene"], "result"))["paused"]);
    EXPECT_EQ(closed["database"]["life"], 4) << "the ad after a result gives no life";
}

}  // namespace
