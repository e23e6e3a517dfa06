// What a player earned, through the game binary on real folders under the
// faults a player's machine meets: a second copy of the game, files it cannot
// read or that other editors wrote, a linked record, a read-only or full disk,
// a file size limit, a closed standard error, time zones changed between two
// runs, ad reports with no ad, and a level map far larger than a board. Each
// run plays a level (a change of the sound button, a win) and the files are
// read back afterwards.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "BoardRun.h"
#include "HarnessDriver.h"
#include "PlayerRecord.h"
#include "TileCentre.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using e2e::kEpoch;
using e2e::Record;
using e2e::tileCentre;

// Level 0: the boy top left, the girl bottom left, one way round the bricks.
const char* const kLevel = "1\t0\t0\n3\t3\t0\n1\t0\t0\n";
// The swipes that win it, then the time the result screen takes to record the win.
const std::string kWin = "swipe " + tileCentre(0, 0) + " " + tileCentre(0, 2) + " 12\n" + "swipe " +
                         tileCentre(0, 2) + " " + tileCentre(2, 2) + " 12\n" + "swipe " + tileCentre(2, 2) + " " +
                         tileCentre(2, 0) + " 12\nwait 2.5s\n";
// The board's sound button, where a dump of the level shows it: music off, a change of the record.
std::string soundOff() { return "tap " + e2e::boardButton({"arcade", {kLevel}}, e2e::BoardButton::Sound) + "\nwait 5\n"; }

struct Played {
    e2e::GameRun run;
    std::vector<json> events;

    json database(const std::string& dumpFile) const { return e2e::readJson(run.dir / dumpFile)["database"]; }
    std::string file(const std::string& relative) const { return e2e::readText(run.dir / "data" / relative); }
    std::vector<json> of(const std::string& kind) const {
        std::vector<json> found;
        for (const json& e : events)
            if (e["event"] == kind) found.push_back(e);
        return found;
    }
    int writesOf(const std::string& file) const {
        const auto writes = of("write");
        return static_cast<int>(
            std::count_if(writes.begin(), writes.end(), [&](const json& e) { return e["file"] == file; }));
    }
};

// A folder with the record (none when empty) and level 0 in its data folder.
fs::path layFolder(const std::string& record) {
    const fs::path dir = e2e::freshFolder();
    fs::create_directories(dir / "data/Maps/arcade");
    if (!record.empty()) std::ofstream(dir / "data/database.txt", std::ios::binary) << record;
    std::ofstream(dir / "data/Maps/arcade/0.txt") << kLevel;
    return dir;
}

std::vector<std::string> levelArgs(int64_t clock = kEpoch) {
    return {"--size", "1280x720", "--open", "arcade:0", "--clock", std::to_string(clock), "--log", "events.jsonl"};
}

Played play(const fs::path& dir, const std::string& script, const e2e::RunSetup& setup = {},
            std::vector<std::string> args = levelArgs()) {
    Played p;
    p.run = e2e::runWithSetup(dir, e2e::headlessArgs(dir, "wait 5\n" + script, args), setup);
    p.events = e2e::readJsonLines(dir / "events.jsonl");
    return p;
}

// A record of four lives, 100,600 stars, music on: a player with much to lose.
std::string richRecord() {
    Record record;
    record.life = 4;  // the timer stands still, so the record does not change by itself
    record.moneyReal = 100600;
    return record.text();
}

// Line n (from 0) of a file's text.
std::string lineOf(const std::string& text, int n) {
    size_t at = 0;
    for (int k = 0; k < n && at != std::string::npos; ++k) at = text.find('\n', at) + 1;
    return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
}

// The messages the player was shown.
std::vector<std::string> messages(const Played& p) {
    std::vector<std::string> texts;
    for (const json& box : p.of("messagebox")) {
        EXPECT_EQ(box["title"], "Info");
        texts.push_back(box["text"]);
    }
    return texts;
}

// Files the game left in its data folder other than those it keeps.
std::vector<std::string> strayFiles(const fs::path& data) {
    std::vector<std::string> stray;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.find(".tmp") != std::string::npos) stray.push_back(name);
    }
    return stray;
}

TEST(Saves, ASecondCopyOnTheSameFolderPlaysWithoutSavingAndSaysSo) {
    const fs::path dir = layFolder(richRecord());
    // The first copy holds the folder, as a running game does.
    const int first = ::open((dir / "data").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(first, 0);
    ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0);
    const std::string before = e2e::readText(dir / "data/database.txt");

    const Played second = play(dir, soundOff() + kWin + "dump end.json\n");
    ASSERT_EQ(second.run.status, 0) << second.run.errors;
    ASSERT_EQ(messages(second).size(), 1u);
    EXPECT_NE(messages(second)[0].find("plays without saving"), std::string::npos) << messages(second)[0];
    // The second copy played: the win's stars are in its memory, nothing on disk.
    EXPECT_EQ(second.database("end.json")["moneyReal"], 100603);
    EXPECT_TRUE(second.of("write").empty());
    EXPECT_EQ(second.file("database.txt"), before);
    EXPECT_FALSE(fs::exists(dir / "data/Maps/arcade/Level.txt"));

    // Once the first copy has gone, the next game saves as ever.
    ::close(first);
    const Played next = play(dir, kWin + "dump end.json\n");
    ASSERT_EQ(next.run.status, 0) << next.run.errors;
    EXPECT_TRUE(messages(next).empty());
    EXPECT_EQ(lineOf(next.file("database.txt"), 7), "100603");
    EXPECT_EQ(next.file("Maps/arcade/Level.txt").substr(0, 5), "3\n0\n-");
}

// As root nothing stops a read, so the game runs as another user here.
TEST(Saves, ARecordThatCannotBeReadIsToldAndNeverOverwritten) {
    if (std::system("setpriv --reuid=65534 --regid=65534 --clear-groups true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "setpriv cannot run the game as another user on this machine";
    Record record;
    record.life = 3;
    record.moneyReal = 777;
    const fs::path dir = layFolder(record.text());
    fs::permissions(dir, fs::perms::all);
    fs::permissions(dir / "data", fs::perms::all);
    fs::permissions(dir / "data/Maps", fs::perms::all);
    fs::permissions(dir / "data/Maps/arcade", fs::perms::all);
    fs::permissions(dir / "data/database.txt", fs::perms::owner_read | fs::perms::owner_write);
    if (::getuid() != 0) GTEST_SKIP() << "the record must belong to another user than the game's";

    e2e::RunSetup asAnotherUser;
    asAnotherUser.launcher = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    const Played p = play(dir, soundOff() + kWin + "dump end.json\n", asAnotherUser);
    ASSERT_EQ(p.run.status, 0) << p.run.errors;
    ASSERT_EQ(messages(p).size(), 1u);
    EXPECT_NE(messages(p)[0].find("cannot be read"), std::string::npos) << messages(p)[0];
    EXPECT_EQ(p.writesOf("database.txt"), 0);
    EXPECT_EQ(p.file("database.txt"), record.text()) << "the 777 stars stay on disk";
}

// A byte-order mark, a NUL, old carriage-return line ends: the record reads as meant.
TEST(Saves, FilesFromOtherEditorsReadAsMeant) {
    const std::string plain = richRecord();
    std::string crOnly = plain;
    std::replace(crOnly.begin(), crOnly.end(), '\n', '\r');
    std::string crlf;
    for (char c : plain) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const struct {
        const char* why;
        std::string record;
    } cases[] = {
        {"byte-order mark", "\xEF\xBB\xBF" + plain},
        {"leading NUL", std::string(1, '\0') + plain},
        {"carriage returns only", crOnly},
        {"CRLF", crlf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const fs::path dir = layFolder(c.record);
        // The progress with carriage returns only: level 0 has two stars.
        std::ofstream(dir / "data/Maps/arcade/Level.txt", std::ios::binary) << "2\r0\r-1";
        const Played p = play(dir, "dump start.json\n" + kWin + "dump end.json\n", {}, levelArgs());
        ASSERT_EQ(p.run.status, 0) << p.run.errors;
        const json start = p.database("start.json");
        EXPECT_EQ(start["life"], 4);
        EXPECT_EQ(start["moneyReal"], 100600);
        EXPECT_EQ(start["musicVol"], 100);
        // Three stars where there were two: one more star, and three levels kept.
        EXPECT_EQ(p.database("end.json")["moneyReal"], 100601);
        EXPECT_EQ(p.file("Maps/arcade/Level.txt").substr(0, 7), "3\n0\n-1\n");
    }
}

TEST(Saves, ALinkedRecordIsWrittenThroughToItsTarget) {
    const fs::path dir = layFolder("");
    fs::create_directories(dir / "kept");
    std::ofstream(dir / "kept/record.txt") << richRecord();
    fs::create_symlink(dir / "kept/record.txt", dir / "data/database.txt");
    const Played p = play(dir, soundOff());
    ASSERT_EQ(p.run.status, 0) << p.run.errors;
    EXPECT_TRUE(fs::is_symlink(dir / "data/database.txt"));
    EXPECT_EQ(lineOf(e2e::readText(dir / "kept/record.txt"), 15), "0") << "music off reached the target";
    EXPECT_EQ(lineOf(e2e::readText(dir / "kept/record.txt"), 7), "100600");
}

// A mount of its own over the data folder, taken away when the test ends.
struct Mounted {
    fs::path where;
    bool ok = false;
    ~Mounted() {
        if (ok) ::umount2(where.c_str(), MNT_DETACH);
    }
};

// Saves that cannot be made: the player is told once, in a few words why, the
// game plays on and holds what it could not write (the saves are tried again
// every few seconds), and the old file stays as it was.
void expectToldOnceAndNothingLost(const fs::path& dir, const std::string& words) {
    const std::string before = e2e::readText(dir / "data/database.txt");
    // The message box takes the next touch, as it does for a player.
    const Played p = play(dir, soundOff() + "tap 640 360\nwait 5\n" + kWin + "wait 6s\ndump end.json\n");
    ASSERT_EQ(p.run.status, 0) << p.run.errors;
    const auto told = messages(p);
    ASSERT_EQ(told.size(), 1u) << "told once, though the saves are tried again";
    EXPECT_NE(told[0].find("Your progress cannot be saved: " + words), std::string::npos) << told[0];
    EXPECT_GE(p.of("write-failed").size(), 2u) << "tried again";
    EXPECT_EQ(p.file("database.txt"), before);
    EXPECT_TRUE(strayFiles(dir / "data").empty());
    const json end = p.database("end.json");
    EXPECT_EQ(end["music"], false);
    EXPECT_EQ(end["moneyReal"], 100603);
}

TEST(Saves, AReadOnlyFolderIsToldOnceAndThePlayGoesOn) {
    const fs::path dir = layFolder(richRecord());
    Mounted mount{dir / "data"};
    mount.ok = ::mount(mount.where.c_str(), mount.where.c_str(), nullptr, MS_BIND, nullptr) == 0;
    if (!mount.ok || ::mount(nullptr, mount.where.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        GTEST_SKIP() << "no read-only bind mount on this machine";
    expectToldOnceAndNothingLost(dir, "the disk is read-only");
}

TEST(Saves, AFullDiskIsToldOnceAndThePlayGoesOn) {
    const fs::path dir = e2e::freshFolder();
    fs::create_directories(dir / "data");
    Mounted mount{dir / "data"};
    mount.ok = ::mount("tmpfs", mount.where.c_str(), "tmpfs", 0, "size=64k") == 0;
    if (!mount.ok) GTEST_SKIP() << "no tmpfs mount on this machine";
    fs::create_directories(dir / "data/Maps/arcade");
    std::ofstream(dir / "data/database.txt", std::ios::binary) << richRecord();
    std::ofstream(dir / "data/Maps/arcade/0.txt") << kLevel;
    {
        // Filled to the last block.
        std::ofstream filler(dir / "data/filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size())) filler.flush();
    }
    expectToldOnceAndNothingLost(dir, "the disk is full");
}

// Under a file size limit every file the game writes fails, its log and dumps
// too: what shows is that the game ends as a script's run ends, and what it
// leaves on disk.
TEST(Saves, AFileSizeLimitDoesNotEndTheGame) {
    const fs::path dir = layFolder(richRecord());
    const std::string before = e2e::readText(dir / "data/database.txt");
    e2e::RunSetup limited;
    limited.launcher = {"prlimit", "--fsize=64"};
    std::vector<std::string> args = levelArgs();
    args.resize(args.size() - 2);  // no event log: it could not be written either
    const e2e::GameRun run =
        e2e::runWithSetup(dir, e2e::headlessArgs(dir, "wait 5\n" + soundOff() + kWin + "wait 6s\n", args), limited);
    EXPECT_EQ(run.status, 0) << "not ended by SIGXFSZ";
    EXPECT_EQ(e2e::readText(dir / "data/database.txt"), before);
    EXPECT_TRUE(strayFiles(dir / "data").empty()) << "no temporary left behind";
}

// The per-user folder cannot be made (its place is taken by a file): the
// first save says so, and the log has it.
TEST(Saves, ADefaultFolderThatCannotBeMadeIsToldAndLogged) {
    const fs::path dir = e2e::freshFolder();
    fs::create_directories(dir / "overlay/Maps/arcade");
    std::ofstream(dir / "overlay/Maps/arcade/0.txt") << kLevel;
    std::ofstream(dir / "home") << "a file, not a folder";
    std::ofstream(dir / "script.txt") << "wait 5\n" + kWin;
    e2e::RunSetup setup;
    setup.environment = {"XDG_DATA_HOME=" + (dir / "home").string()};
    std::vector<std::string> args = {"--headless", "--script", (dir / "script.txt").string(), "--assets",
                                     (dir / "overlay").string(), "--assets", SUGARTRAIL_BUILT_ASSETS};
    const auto level = levelArgs();
    args.insert(args.end(), level.begin(), level.end());
    Played p;
    p.run = e2e::runWithSetup(dir, args, setup);
    p.events = e2e::readJsonLines(dir / "events.jsonl");
    ASSERT_EQ(p.run.status, 0) << p.run.errors;
    ASSERT_FALSE(p.of("write-failed").empty());
    EXPECT_EQ(p.of("write-failed")[0]["file"], "Maps/arcade/Level.txt");
    EXPECT_EQ(p.of("write-failed")[0]["error"], "Not a directory");
    ASSERT_EQ(messages(p).size(), 1u);
    EXPECT_NE(messages(p)[0].find("cannot be saved: its folder cannot be made"), std::string::npos);
}

// A log line into a pipe nobody reads must not end the game (the first line
// comes at launch).
TEST(Saves, AClosedStandardErrorDoesNotEndTheGame) {
    const fs::path dir = layFolder(richRecord());
    e2e::RunSetup setup;
    setup.launcher = {"python3", "-c",
                      "import os, sys\n"
                      "r, w = os.pipe()\n"
                      "os.close(r)\n"
                      "os.dup2(w, 2)\n"
                      "os.execvp(sys.argv[1], sys.argv[1:])\n"};
    const Played p = play(dir, soundOff(), setup);
    EXPECT_EQ(p.run.status, 0);
    EXPECT_EQ(lineOf(p.file("database.txt"), 15), "0") << "and its saves are made";
}

// The life timer across time zones: Tokyo, then Los Angeles at the same
// instant and fifty minutes later. The first record is an older game's,
// twenty lines in Tokyo's local time; the game saves it with its instants.
TEST(Saves, TheLifeTimerReadsTheSameInEveryZone) {
    const char* const tokyo = "TZ=JST-9";
    const char* const losAngeles = "TZ=PST8PDT,M3.2.0,M11.1.0";
    Record record;
    record.life = 0;
    // Tokyo's local time written as the fields: nine hours ahead of UTC.
    record.lifeTime = kEpoch - 300 + 9 * 3600;
    record.lifeAdTime = kEpoch - 3600 + 9 * 3600;
    const fs::path dir = layFolder(record.text());

    e2e::RunSetup inTokyo, inLosAngeles;
    inTokyo.environment = {tokyo};
    inLosAngeles.environment = {losAngeles};
    const Played first = play(dir, "dump start.json\n" + soundOff() + "dump saved.json\n", inTokyo);
    ASSERT_EQ(first.run.status, 0) << first.run.errors;
    EXPECT_EQ(first.database("start.json")["lifeString"], "05:00") << "an older record reads as local time";
    const json saved = first.database("saved.json");

    // The same instant as the first run's save (five frames and the tap's two).
    Played same = play(dir, "wait 2\ndump read.json\n", inLosAngeles, levelArgs(kEpoch));
    ASSERT_EQ(same.run.status, 0) << same.run.errors;
    const json read = same.database("read.json");
    EXPECT_EQ(read["life"], 0);
    EXPECT_EQ(read["lifeString"], saved["lifeString"]);
    EXPECT_EQ(read["timeLeftToAddLife"], saved["timeLeftToAddLife"]);

    const Played later = play(dir, "dump later.json\n", inLosAngeles, levelArgs(kEpoch + 50 * 60));
    ASSERT_EQ(later.run.status, 0) << later.run.errors;
    EXPECT_EQ(later.database("later.json")["life"], 5);
}

TEST(Saves, AdReportsWithoutAnAdGiveNothing) {
    Record record;
    record.life = 0;
    const fs::path dir = layFolder(record.text());
    const Played p = play(dir, "adclosed\nadclosed\nadclosed\nadclosed\nadclosed\nwait 5\ndump end.json\n");
    ASSERT_EQ(p.run.status, 0) << p.run.errors;
    EXPECT_EQ(p.database("end.json")["life"], 0);
    EXPECT_EQ(p.writesOf("database.txt"), 0);
}

// A map of a million tiles in the data folder: refused at once with the level
// tool's own words, and the game plays on.
TEST(Saves, ALevelMapLargerThanABoardIsRefusedWithTheToolsWords) {
    const fs::path dir = layFolder(richRecord());
    {
        std::string row = "1";
        for (int c = 1; c < 1000; ++c) row += "\t0";
        std::ofstream map(dir / "data/Maps/arcade/0.txt");
        for (int r = 0; r < 1000; ++r) map << row << "\n";
    }
    e2e::RunSetup setup;
    setup.killAfterSeconds = 30;
    const Played p = play(dir, "dump end.json\n", setup);
    EXPECT_NE(p.run.errors.find("the board is 1000 x 1000 tiles; at most 16 x 16 can be told apart on a phone"),
              std::string::npos)
        << p.run.errors;
    ASSERT_EQ(messages(p).size(), 1u);
    EXPECT_EQ(messages(p)[0], "This level cannot be opened.");
    EXPECT_LT(p.run.peakResidentKb, 300 * 1024) << "nothing of the board's size was made";
}

}  // namespace
