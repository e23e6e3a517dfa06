// The damaged sample files (kept in the fuzz corpora), each put where the game
// reads it, in a headless run of Arcade level 0 laid over the shipped assets:
// the game says once, by name, what is wrong, and plays on to a normal end,
// within a run-time and a memory far above what a healthy run takes.
#include <gtest/gtest.h>

#include <fstream>

#include "HarnessDriver.h"
#include "TileCentre.h"

namespace {

using nlohmann::json;

// A healthy run peaks near 90 MB; the picture bombs asked for 4 to 19 GB.
constexpr long kMostResidentKb = 300 * 1024;
// A healthy run takes about a second; the damaged PNG used to loop for ever.
constexpr int kMostSeconds = 30;
// 2027-01-01 00:00 UTC: 20 minutes 50 seconds after the damaged records' life timer.
const std::string kClock = "1798761600";

std::string sample(const std::string& corpusFile) {
    return e2e::readText(std::filesystem::path(SUGARTRAIL_FUZZ_CORPUS) / corpusFile);
}

void put(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

int timesSaid(const std::string& said, const std::string& line) {
    int count = 0;
    for (auto at = said.find(line); at != std::string::npos; at = said.find(line, at + 1)) ++count;
    return count;
}

struct DamagedRun {
    e2e::GameRun run;
    json dump;
    std::string file(const std::string& relative) const { return e2e::readText(run.dir / relative); }
    std::string logged() const { return e2e::loggedText(run.dir / "events.jsonl"); }
};

// Lays the files into the overlay (over the shipped assets) and the data
// folder, then plays Arcade level 0 with the script, a dump at its end.
DamagedRun play(const std::vector<std::pair<std::string, std::string>>& overlay,
                const std::vector<std::pair<std::string, std::string>>& data, const std::string& script) {
    DamagedRun p;
    const auto dir = e2e::freshFolder();
    for (const auto& [name, bytes] : overlay) put(dir / "overlay" / name, bytes);
    for (const auto& [name, bytes] : data) put(dir / "data" / name, bytes);
    e2e::RunSetup setup;
    setup.killAfterSeconds = kMostSeconds;
    p.run = e2e::runWithSetup(dir,
                              e2e::headlessArgs(dir, script + "screenshot end.png\ndump end.json\n",
                                                {"--size", "1280x720", "--assets", (dir / "overlay").string(),
                                                 "--assets", SUGARTRAIL_BUILT_ASSETS, "--open", "arcade:0",
                                                 "--clock", kClock, "--log", "events.jsonl"}),
                              setup);
    if (p.run.status == 0) p.dump = e2e::readJson(dir / "end.json");
    return p;
}

void expectANormalEnd(const DamagedRun& p) {
    EXPECT_EQ(p.run.status, 0) << p.run.errors;
    EXPECT_LT(p.run.peakResidentKb, kMostResidentKb);
    EXPECT_EQ(e2e::pngSize(p.run.dir / "end.png"), std::make_pair(1280, 720));
}

struct DamagedPicture {
    const char* sample;
    const char* says;
};

void PrintTo(const DamagedPicture& c, std::ostream* os) { *os << c.sample; }

class DamagedPictures : public testing::TestWithParam<DamagedPicture> {};

// In place of the fire that follows the finger: the fire is drawn without its
// picture, and the level plays on with the finger on the board.
TEST_P(DamagedPictures, AreReportedOnceAndTheLevelPlaysOn) {
    const DamagedRun p = play({{"FireParticle.plist", e2e::readText(std::string(SUGARTRAIL_BUILT_ASSETS) + "/FireParticle.plist")},
                               {"fire.png", sample(std::string("picture/") + GetParam().sample)}},
                              {}, "wait 10\nswipe " + e2e::tileCentre(0, 0) + " " + e2e::tileCentre(0, 2) + " 8\nwait 10\n");
    expectANormalEnd(p);
    EXPECT_EQ(timesSaid(p.logged(), std::string("fire.png: cannot decode (") + GetParam().says), 1) << p.logged();
}

INSTANTIATE_TEST_SUITE_P(
    Samples, DamagedPictures,
    testing::Values(DamagedPicture{"fire-1byte.png", "damaged PNG"},
                    DamagedPicture{"image-xcf-bomb-26b.xcf", "neither a PNG nor a JPEG"},
                    DamagedPicture{"image-xcf-bomb-137b.xcf", "neither a PNG nor a JPEG"},
                    DamagedPicture{"image-zero-width.xcf", "neither a PNG nor a JPEG"},
                    DamagedPicture{"svg-leak.svg", "neither a PNG nor a JPEG"}),
    [](const auto& info) { return "sample" + std::to_string(info.index); });

// The damaged sheet's one frame, under the name of a picture the board shows.
TEST(DamagedFiles, ASheetFrameThatIsNoNumberIsLeftOutByName) {
    std::string sheet = sample("sprite-sheet/sheet-nan-x.plist");
    sheet.replace(sheet.find("<key>a</key>"), 12, "<key>border.png</key>");
    const DamagedRun p = play({{"TP/TP.plist", sheet}, {"TP/t.png", e2e::readText(std::string(SUGARTRAIL_BUILT_ASSETS) + "/fire.png")}},
                              {}, "wait 10\n");
    expectANormalEnd(p);
    EXPECT_EQ(timesSaid(p.logged(), "sprite sheet TP/TP.plist: frame border.png holds a number that is not finite"), 1)
        << p.logged();
}

// Lives below none came back never: read as none, the two lives due by the
// clock come back; the file keeps what the game holds.
TEST(DamagedFiles, ARecordWithLivesBelowNoneGetsItsLivesBack) {
    const DamagedRun p = play({}, {{"database.txt", sample("player-record/db-negative-life.txt")}}, "wait 2\n");
    expectANormalEnd(p);
    EXPECT_EQ(p.dump["database"]["life"], 2);
    EXPECT_EQ(p.file("data/database.txt").substr(0, 2), "2\n");
}

// Star balances whose sum overflows: the star counter shows the most stars a
// record holds, not a negative number.
TEST(DamagedFiles, BalancesThatOverflowShowTheMostStars) {
    const DamagedRun p = play({}, {{"database.txt", sample("player-record/db-stars-overflow.txt")}}, "wait 2\n");
    expectANormalEnd(p);
    EXPECT_EQ(p.dump["database"]["moneyReal"].get<int>() + p.dump["database"]["moneyActive"].get<int>(), 999999999);
    const json* game = e2e::findNode(p.dump["scene"], "gaming");
    ASSERT_NE(game, nullptr);
    bool counterShown = false;
    for (const json& child : (*game)["children"]) counterShown |= child.value("text", "") == "999999999";
    EXPECT_TRUE(counterShown);
}

// A win at the most stars, over a progress file with a blank line at its end:
// the payout stops at the limit, and the saved progress reads as the same two
// levels it read as before, the second now open.
TEST(DamagedFiles, AWinAtTheStarLimitOverABlankEndedProgressFile) {
    const std::string win = "swipe " + e2e::tileCentre(0, 0) + " " + e2e::tileCentre(0, 2) + " 8\n" +  //
                            "swipe " + e2e::tileCentre(0, 2) + " " + e2e::tileCentre(2, 2) + " 8\n" +  //
                            "swipe " + e2e::tileCentre(2, 2) + " " + e2e::tileCentre(2, 0) + " 8\n" + "wait 3s\n";
    const DamagedRun p = play({{"Maps/arcade/Level.txt", sample("progress-file/progress-trailing-blank.txt")},
                               {"Maps/arcade/0.txt", "1\t0\t0\n3\t3\t0\n1\t0\t0\n"}},
                              {{"database.txt", sample("player-record/db-win-overflow.txt")}}, "wait 5\n" + win);
    expectANormalEnd(p);
    EXPECT_EQ(p.dump["database"]["moneyReal"], 999999999);
    const std::string progress = p.file("data/Maps/arcade/Level.txt");
    ASSERT_FALSE(progress.empty()) << "the win was not recorded: " << p.run.errors;
    EXPECT_EQ(progress.substr(progress.find('\n')), "\n0");
}

// A jump of the clock by 1e19 seconds is a bad line, refused before the game starts.
TEST(DamagedFiles, AClockJumpBeyondTheCalendarIsABadLine) {
    const auto dir = e2e::freshFolder();
    e2e::RunSetup setup;
    setup.killAfterSeconds = kMostSeconds;
    const auto run = e2e::runWithSetup(dir, e2e::headlessArgs(dir, sample("script/script-clock-huge.txt")), setup);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.errors.find("line 1: clock jumps by at most"), std::string::npos) << run.errors;
}

// The music whose header claims no channels: reported once and silent, in a
// headless run and in a window run with a sound device (SDL's dummy drivers),
// where the audio library used to divide by zero as the level opened.
TEST(DamagedFiles, MusicWithNoChannelsStaysSilent) {
    const std::string says = "sound Audio/nhac_nen.wav is damaged (it has 0 channels): it stays silent";
    const DamagedRun headless = play({{"Audio/nhac_nen.wav", sample("sound-header/zero-channels.wav")}}, {}, "wait 30\n");
    expectANormalEnd(headless);
    EXPECT_EQ(timesSaid(headless.logged(), says), 1) << headless.logged();

    const auto dir = e2e::freshFolder() / "window";
    put(dir / "overlay/Audio/nhac_nen.wav", sample("sound-header/zero-channels.wav"));
    e2e::RunSetup window;
    window.killAfterSeconds = kMostSeconds;
    window.environment = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    const auto run = e2e::runWithSetup(dir,
                                       {"--assets", (dir / "overlay").string(), "--assets", SUGARTRAIL_BUILT_ASSETS,
                                        "--data-dir", (dir / "data").string(), "--open", "arcade:0", "--frames", "120",
                                        "--log", "events.jsonl"},
                                       window);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(timesSaid(e2e::loggedText(dir / "events.jsonl"), says), 1) << run.errors;
    EXPECT_LT(run.peakResidentKb, kMostResidentKb);
}

}  // namespace

namespace {

// A launch that opens a level at once shows no splash, so it reads none of
// the splash's pictures: a damaged logo is reported by a normal launch and
// never looked at by --open.
TEST(DamagedFiles, ALaunchIntoALevelReadsNoneOfTheSplashsPictures) {
    const auto dir = e2e::freshFolder();
    put(dir / "overlay" / "KX1.png", "not a picture at all");
    const std::vector<std::string> assets = {"--assets", (dir / "overlay").string(), "--assets",
                                             SUGARTRAIL_BUILT_ASSETS};
    const e2e::GameRun normal = e2e::runHeadless(dir, "wait 1\n", assets);
    ASSERT_EQ(normal.status, 0) << normal.errors;
    EXPECT_NE(normal.errors.find("KX1.png"), std::string::npos) << normal.errors;

    std::vector<std::string> opened = assets;
    opened.insert(opened.end(), {"--open", "arcade:0"});
    const e2e::GameRun level = e2e::runHeadless(dir, "wait 1\n", opened);
    ASSERT_EQ(level.status, 0) << level.errors;
    EXPECT_EQ(level.errors.find("KX1.png"), std::string::npos) << level.errors;
}

}  // namespace
