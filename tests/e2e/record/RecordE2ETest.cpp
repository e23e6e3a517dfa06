// The player's record through the game binary, on an Arcade board opened at
// launch with the wall clock fixed: what the dump's "database" shows, how often
// the event log reports a write of "database.txt", and the file's own bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "BoardRun.h"
#include "HarnessDriver.h"
#include "PlayerRecord.h"
#include "TileCentre.h"

namespace {

using nlohmann::json;

using e2e::fieldsOf;
using e2e::kEpoch;
using e2e::kRecordFile;
using e2e::linesEveryGameReads;
using e2e::Record;

// A board that two straight swipes can walk, laid where the game looks first.
const char* const kLevel = "1\t0\t0\n3\t3\t0\n1\t0\t0\n";

struct Played {
    e2e::GameRun run;
    std::vector<json> events;

    json database(const std::string& dumpFile) const { return e2e::readJson(run.dir / dumpFile)["database"]; }
    std::string recordFile() const { return e2e::readText(run.dir / "data" / kRecordFile); }
    int recordWrites() const {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [](const json& e) {
            return e["event"] == "write" && e.value("file", "") == kRecordFile;
        }));
    }
};

// Lays the record file (none when recordText is null) and level 0, then plays the script on it.
Played play(const char* recordText, const std::string& script, const std::vector<std::string>& moreArgs = {}) {
    const auto dir = e2e::freshFolder();
    std::filesystem::create_directories(dir / "data/Maps/arcade");
    if (recordText) std::ofstream(dir / "data" / kRecordFile, std::ios::binary) << recordText;
    std::ofstream(dir / "data/Maps/arcade/0.txt") << kLevel;
    std::vector<std::string> args = {"--size", "1280x720", "--open", "arcade:0", "--clock", std::to_string(kEpoch),
                                     "--log", "events.jsonl"};
    args.insert(args.end(), moreArgs.begin(), moreArgs.end());
    Played p;
    p.run = e2e::runHeadless(dir, script, args);
    p.events = e2e::readJsonLines(dir / "events.jsonl");
    return p;
}

TEST(PlayerRecord, AnIdleMinuteOnTheBoardWritesTheRecordOnlyWhenALifeComesBack) {
    struct Case {
        const char* name;
        int life;
        int timerAge;  // seconds the life timer has run at launch
        int livesAt29s, livesAt31s;
    };
    const Case cases[] = {
        {"full lives, timer a day old", 5, 86400, 5, 5},
        {"three lives, timer just started", 3, 0, 3, 3},
        {"three lives, timer 9 min 30 s old", 3, 570, 3, 4},
        // Time away from the game counts: two lives are due at launch, and 50 s of the next are waited.
        {"one life, timer 20 min 50 s old", 1, 1250, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record record;
        record.life = c.life;
        record.lifeTime = kEpoch - c.timerAge;
        const std::string before = record.text();
        // 3,600 frames in all, with a look just before and just after the 30th second.
        const Played p = play(before.c_str(), "wait 29s\ndump at29.json\nwait 2s\ndump at31.json\nwait 29s\n");
        ASSERT_EQ(p.run.status, 0) << p.run.errors;
        EXPECT_EQ(p.database("at29.json")["life"], c.livesAt29s);
        EXPECT_EQ(p.database("at31.json")["life"], c.livesAt31s);

        if (c.livesAt31s == c.life) {
            EXPECT_EQ(p.recordWrites(), 0);
            EXPECT_EQ(p.recordFile(), before);
        } else {
            // The lives came back in one write, and the next one is counted from whole
            // intervals after the old start, not from the moment they came back.
            EXPECT_EQ(p.recordWrites(), 1);
            Record after = record;
            after.life = c.livesAt31s;
            after.lifeTime = record.lifeTime + 600 * (c.livesAt31s - c.life);
            EXPECT_EQ(linesEveryGameReads(p.recordFile()), after.text());
        }
    }
}

// The clock set back and forward again, as a player trying for lives does:
// the timers go on at the pace of the time that really passes, so the set-back
// costs nothing and holds nothing back, and the return gives nothing.
TEST(PlayerRecord, AClockSetBackAndForwardAgainNeitherCostsNorGivesALife) {
    struct Case {
        const char* name;
        int life;
        int timerAge;
    };
    const Case cases[] = {
        {"full lives", 5, 86400},
        {"three lives", 3, 300},
        {"no life left", 0, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record record;
        record.life = c.life;
        record.lifeTime = kEpoch - c.timerAge;
        record.lifeAdTime = kEpoch - 20;
        // An hour back; the next life is due 300 s after the start either way;
        // then the clock comes back, and later goes back again before the game ends.
        const Played p = play(record.text().c_str(),
                              "wait 1\ndump before.json\nclock -3600\nwait 1\ndump after.json\n"
                              "wait 295s\ndump at295.json\nwait 6s\ndump at301.json\n"
                              "clock +3600\nwait 1\ndump back.json\nclock +600\nwait 1\ndump waited.json\n",
                              {"--no-render"});
        ASSERT_EQ(p.run.status, 0) << p.run.errors;
        const json before = p.database("before.json"), after = p.database("after.json");
        EXPECT_EQ(before["life"], c.life);
        EXPECT_EQ(after["life"], c.life);
        // The ad life's minute goes on too.
        EXPECT_EQ(after["timeLeftToAddLife"], before["timeLeftToAddLife"]);
        if (c.life == 0) {
            EXPECT_EQ(after["lifeString"], before["lifeString"]);
        }
        const int next = std::min(c.life + 1, 5);
        EXPECT_EQ(p.database("at295.json")["life"], c.life);
        EXPECT_EQ(p.database("at301.json")["life"], next);
        EXPECT_EQ(p.database("back.json")["life"], next) << "the clock's return gives nothing";
        // Ten minutes that pass (the clock moving on by itself) still count.
        EXPECT_EQ(p.database("waited.json")["life"], std::min(next + 1, 5));
    }
}

TEST(PlayerRecord, ARecordCutShortKeepsItsLinesAndTakesFirstRunValuesForTheRest) {
    Record record;
    record.life = 2;
    record.lifeTime = kEpoch - 100;
    record.moneyReal = 7;
    record.moneyActive = 3;
    record.lifeAdTime = kEpoch - 30;
    record.music = 0;
    record.musicVol = 40;
    record.soundFX = 0;
    record.soundFXVol = 60;
    record.playCount = 2;

    struct Field {
        const char* name;
        size_t lastLine;  // the field is read when the file reaches this line (from 1)
        json inFile, firstRun;
    };
    const Field fields[] = {
        {"life", 1, 2, 5},
        {"lifeTime", 7, fieldsOf(record.lifeTime), fieldsOf(kEpoch)},
        {"moneyReal", 8, 7, 0},
        {"moneyActive", 9, 3, 0},
        {"lifeAdTime", 15, fieldsOf(record.lifeAdTime), fieldsOf(kEpoch)},
        {"music", 16, false, true},
        {"musicVol", 17, 40, 100},
        {"soundFX", 18, false, true},
        {"soundFXVol", 19, 60, 100},
        {"playCount", 20, 2, 0},
    };
    // Cut after these many lines: none at all, inside the life timer, after the balances, before the last.
    for (size_t kept : {0u, 4u, 9u, 19u}) {
        SCOPED_TRACE(std::to_string(kept) + " lines");
        const std::string text = record.text(kept);
        const Played p = play(text.c_str(), "wait 1\ndump start.json\nwait 10s\n");
        ASSERT_EQ(p.run.status, 0) << p.run.errors;
        const json db = p.database("start.json");
        for (const Field& f : fields) EXPECT_EQ(db[f.name], kept >= f.lastLine ? f.inFile : f.firstRun) << f.name;
        // Taking defaults for the missing lines is no change: the file stays as it was.
        EXPECT_EQ(p.recordWrites(), 0);
        EXPECT_EQ(p.recordFile(), text);
    }
}

TEST(PlayerRecord, EachUndoPaysOneStarSecondBalanceFirstAndTheFileKeepsWhatIsLeft) {
    // One life short, so the timer in the file stands still and the whole file can be compared.
    Record record;
    record.life = 4;
    record.moneyReal = 3;
    record.moneyActive = 1;
    const std::string undo = "tap " + e2e::boardButton({"arcade", {kLevel}}, e2e::BoardButton::Undo) + "\nwait 0.5s\n";
    const std::string swipe = "swipe " + e2e::tileCentre(0, 0) + " " + e2e::tileCentre(0, 2) + " 12\n";
    const Played p = play(record.text().c_str(), "wait 5\n" + swipe + "wait 0.5s\n" + undo + "dump one.json\n" + undo +
                                                     "dump two.json\n");
    ASSERT_EQ(p.run.status, 0) << p.run.errors;
    const json one = p.database("one.json"), two = p.database("two.json");
    EXPECT_EQ(json::array({one["moneyReal"], one["moneyActive"]}), json::array({3, 0}));
    EXPECT_EQ(json::array({two["moneyReal"], two["moneyActive"]}), json::array({2, 0}));
    // One write per star, and the file holds the balances the player is left with.
    EXPECT_EQ(p.recordWrites(), 2);
    Record after = record;
    after.moneyReal = 2;
    after.moneyActive = 0;
    EXPECT_EQ(linesEveryGameReads(p.recordFile()), after.text());
}

TEST(PlayerRecord, MusicSwitchedOffReachesTheFileOnlyOnceTheFileExists) {
    const std::string soundButton =
        "tap " + e2e::boardButton({"arcade", {kLevel}}, e2e::BoardButton::Sound) + "\nwait 5\ndump end.json\n";
    {
        SCOPED_TRACE("first run, no record file yet");
        const Played p = play(nullptr, "wait 5\n" + soundButton);
        ASSERT_EQ(p.run.status, 0) << p.run.errors;
        EXPECT_EQ(p.database("end.json")["music"], false);
        EXPECT_EQ(p.recordWrites(), 0);
        EXPECT_FALSE(std::filesystem::exists(p.run.dir / "data" / kRecordFile));
    }
    {
        SCOPED_TRACE("record file present");
        Record record;
        record.life = 4;  // the timer stands still, so the whole file can be compared
        const Played p = play(record.text().c_str(), "wait 5\n" + soundButton);
        ASSERT_EQ(p.run.status, 0) << p.run.errors;
        EXPECT_EQ(p.database("end.json")["music"], false);
        EXPECT_EQ(p.recordWrites(), 1);
        Record after = record;
        after.music = 0;
        EXPECT_EQ(linesEveryGameReads(p.recordFile()), after.text());
    }
}

}  // namespace
