// The player record: first run, the file's exact bytes, reading damaged
// records, the life timer and the ad-life wait, audio settings.
#include <engine/Audio.h>

#include "RecordFixture.h"

namespace {

using DatabaseTest = RecordFixture;

TEST_F(DatabaseTest, FirstRunKeepsEverythingInMemoryUntilTheFirstWrite) {
    EXPECT_FALSE(db.Exist());
    EXPECT_EQ(db.getLife(), 5);
    EXPECT_EQ(db.getMoney(), 0);
    EXPECT_TRUE(db.getMusic());
    EXPECT_EQ(db.getMusicVol(), 100);
    EXPECT_EQ(db.getSoundFXVol(), 100);
    EXPECT_EQ(db.getPlayCount(), 0);

    db.setLife(4);
    db.setMoneyReal(3);
    db.setPlayCount(2);
    for (int frame = 0; frame < 120; ++frame) db.Update();
    EXPECT_FALSE(db.Exist()) << "nothing may be written before the first Write()";

    db.Write();
    ASSERT_TRUE(db.Exist());
    // life 4, its timer started now, 3 stars, ad time now, music on, volumes 100, 2 games;
    // then the lines older games do not read: both instants in seconds, the
    // clock the game saw last, and no paid win waiting for its progress.
    EXPECT_EQ(recordOnDisk(),
              "4\n15\n30\n9\n1\n5\n126\n3\n0\n15\n30\n9\n1\n5\n126\n1\n100\n1\n100\n2"
              "\n1780306215\n1780306215\n1780306215\n-1\n0\n0\n0\n0");

    // Once the file exists every change is saved.
    db.setPlayCount(3);
    EXPECT_EQ(recordLineOnDisk(19), "3");
    db.Load();
    EXPECT_EQ(db.getLife(), 4);
    EXPECT_EQ(db.getMoneyReal(), 3);
    EXPECT_EQ(db.getPlayCount(), 3);
}

TEST_F(DatabaseTest, WrittenRecordKeepsTheTwentyLinesInFileOrderAndAddsAfterThem) {
    loadRecord(recordText(2, kNow - 100));
    db.setMoneyActive(7);
    db.setMoneyReal(3);
    db.setMusicVol(40);
    db.setSoundFXVol(65);
    db.setMusic(false);
    db.setPlayCount(6);
    // Lives 2 with the timer 100 s old; lifeAdTime an hour ago (08:30:15).
    EXPECT_EQ(recordOnDisk(),
              "2\n35\n28\n9\n1\n5\n126\n3\n7\n15\n30\n8\n1\n5\n126\n0\n40\n1\n65\n6"
              "\n1780306115\n1780302615\n1780306215\n-1\n0\n0\n0\n0");
}

TEST_F(DatabaseTest, ReadsWhatTheLinesHold) {
    // Line 16 holds 2 (music off), line 18 is not a number (sound flag off),
    // line 17 has blanks and a CR, and a 21st line is ignored.
    std::string text = recordText(3, kNow - 10);
    auto lineStart = [&](int line) {
        size_t at = 0;
        for (int i = 1; i < line; ++i) at = text.find('\n', at) + 1;
        return at;
    };
    text.replace(lineStart(16), 1, "2");
    text.replace(lineStart(17), 3, " 55 \r");
    text.replace(lineStart(18), 1, "on");
    text += "\n99";
    loadRecord(text);
    EXPECT_EQ(db.getLife(), 3);
    EXPECT_FALSE(db.getMusic());
    EXPECT_EQ(db.getMusicVol(), 55);
    EXPECT_EQ(db.getPlayCount(), 0);
    EXPECT_NE(db.dumpJson().find("\"soundFX\":false"), std::string::npos) << db.dumpJson();
}

TEST_F(DatabaseTest, ShortRecordReadsWhatIsThereAndDefaultsTheRest) {
    // Lives, their timer and moneyReal: the first eight lines only.
    const std::string full = recordText(2, kNow - 1250);
    std::string eight = full.substr(0, full.find("\n0\n") + 2);
    eight.back() = '9';
    loadRecord(eight);
    EXPECT_EQ(db.getLife(), 2);
    EXPECT_EQ(db.getMoneyReal(), 9);
    EXPECT_EQ(db.getMoneyActive(), 0);
    EXPECT_TRUE(db.getMusic());
    EXPECT_EQ(db.getSoundFXVol(), 100);
    EXPECT_EQ(db.getTimeLeftToAddLife(), 60) << "a missing ad time is now, as on a first run";
    db.Update();
    EXPECT_EQ(db.getLife(), 4) << "the timer that was read still counts";

    // A timer cut short is not pieced together from two instants.
    loadRecord("1\n15\n30\n9");
    EXPECT_EQ(db.getLife(), 1);
    db.Update();
    EXPECT_EQ(db.getLife(), 1);
    db.Write();
    EXPECT_EQ(timerAgeOnDisk(), 0);

    loadRecord("");
    EXPECT_TRUE(db.Exist());
    EXPECT_EQ(db.getLife(), 5);
}

struct TimerCase {
    const char* what;
    int life;
    int64_t timerAge;  // seconds the timer is older than now; negative: the clock was set back
    int lifeAfter;
    int64_t timerAgeAfter;
    bool written;
};

void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.what; }

class LifeTimerTest : public RecordFixture, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(LifeTimerTest, UpdateGivesBackLivesThatAreDue) {
    const TimerCase& c = GetParam();
    loadRecord(recordText(c.life, kNow - c.timerAge));
    const std::string before = recordOnDisk();
    db.Update();
    EXPECT_EQ(db.getLife(), c.lifeAfter);
    EXPECT_EQ(recordOnDisk() != before, c.written);
    db.Write();
    if (c.lifeAfter < 5) {
        EXPECT_EQ(timerAgeOnDisk(), c.timerAgeAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LifeTimerTest,
    ::testing::Values(
        TimerCase{"two due fill the set, timer to now", 3, 1250, 5, 0, true},
        TimerCase{"two due, remainder kept: next in 550 s", 1, 1250, 3, 50, true},
        TimerCase{"none due with no lives", 0, 300, 0, 300, false},
        TimerCase{"one second short", 4, 599, 4, 599, false},
        TimerCase{"exactly one interval", 4, 600, 5, 0, true},
        TimerCase{"many due cap at five", 1, 36000, 5, 0, true},
        TimerCase{"full set follows the clock, unsaved", 5, 5000, 5, 0, false},
        TimerCase{"clock set back with a full set costs nothing", 5, -1200, 5, 0, false},
        TimerCase{"clock set back restarts the timer", 2, -1200, 2, 0, true},
        TimerCase{"clock set back with no lives", 0, -1200, 0, 0, true}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(DatabaseTest, NextLifeComesOnTheKeptRemainder) {
    loadRecord(recordText(1, kNow - 1250));
    db.Update();
    setClock(kNow + 549);
    db.Update();
    EXPECT_EQ(db.getLife(), 3);
    setClock(kNow + 550);
    db.Update();
    EXPECT_EQ(db.getLife(), 4);
}

TEST_F(DatabaseTest, SpendingTheFirstLifeOfAFullSetStartsTheTimer) {
    loadRecord(recordText(5, kNow - 7200));
    db.setLife(4);
    EXPECT_EQ(timerAgeOnDisk(), 0);
    setClock(kNow + 100);
    db.setLife(3);
    EXPECT_EQ(timerAgeOnDisk(), 100) << "only the first life of a full set restarts it";
    db.setLife(9);
    EXPECT_EQ(db.getLife(), 5);

    db.addLife();
    EXPECT_EQ(db.getLife(), 6);
    EXPECT_EQ(recordOnDisk().front(), '6');
    db.Update();
    EXPECT_EQ(db.getLife(), 5);
}

TEST_F(DatabaseTest, LifeStringShowsLivesOrTheWaitForTheNext) {
    struct Case {
        int life;
        int64_t timerAge;
        const char* text;
    } cases[] = {
        {3, 0, "3"}, {1, 599, "1"}, {0, 300, "05:00"}, {0, 5, "09:55"}, {0, 0, "10:00"}, {-1, 595, "00:05"},
        // The clock set back before any Update: never more than a full interval.
        {0, -90, "10:00"},
    };
    for (const auto& c : cases) {
        loadRecord(recordText(c.life, kNow - c.timerAge));
        EXPECT_EQ(db.getLifeString(), c.text) << c.life << " lives, timer " << c.timerAge << " s old";
    }
}

TEST_F(DatabaseTest, AdLifeWaitIsNeverMoreThanAMinute) {
    struct Case {
        int64_t adAge;
        int left;
    } cases[] = {{0, 60}, {20, 40}, {59, 1}, {60, 0}, {3600, 0}, {-500, 60}};
    for (const auto& c : cases) {
        loadRecord(recordText(5, kNow, kNow - c.adAge));
        EXPECT_EQ(db.getTimeLeftToAddLife(), c.left) << "ad life " << c.adAge << " s ago";
    }
    // After a clock set back the wait starts again from now rather than from the future.
    loadRecord(recordText(5, kNow, kNow + 500));
    db.Update();
    setClock(kNow + 30);
    EXPECT_EQ(db.getTimeLeftToAddLife(), 30);

    db.updateLifeAdTime();
    EXPECT_EQ(db.getTimeLeftToAddLife(), 60);
}

TEST_F(DatabaseTest, TimerKeepsItsPaceAcrossDaylightSaving) {
    // Central European time; summer time starts 2026-03-29 at 01:00 UTC.
    useTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
    const int64_t beforeChange = 1774745700;  // 00:55 UTC, 01:55 local winter time
    loadRecord(recordText(0, beforeChange));
    setClock(beforeChange + 300);  // 01:00 UTC, 03:00 local summer time
    db.Update();
    EXPECT_EQ(db.getLife(), 0) << "five minutes are not an hour and five";
    EXPECT_EQ(db.getLifeString(), "05:00");
    setClock(beforeChange + 600);
    db.Update();
    EXPECT_EQ(db.getLife(), 1);
}

TEST_F(DatabaseTest, MusicDrivesTheAudioAndEffectsFollowIt) {
    auto& audio = engine::Audio::getInstance();
    db.Write();
    db.setMusicVol(40);
    db.setSoundFXVol(70);
    db.setMusic(true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 40.0f);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 70.0f);

    db.setMusic(false);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.0f);
    db.setSoundFXVol(50);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.0f) << "effects stay silent while music is off";
    db.Load();
    EXPECT_FALSE(db.getMusic());
    EXPECT_EQ(db.getSoundFXVol(), 50);

    db.setMusic(true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 50.0f);

    db.setMusicVol(140);
    db.setSoundFXVol(-5);
    EXPECT_EQ(db.getMusicVol(), 100);
    EXPECT_EQ(db.getSoundFXVol(), 0);
}

TEST_F(DatabaseTest, DumpNamesTheFields) {
    loadRecord(recordText(2, kNow - 100));
    db.setMoneyReal(4);
    const std::string json = db.dumpJson();
    for (const char* field : {"\"life\":2", "\"moneyReal\":4", "\"moneyActive\":0", "\"music\":true",
                              "\"musicVol\":100", "\"soundFXVol\":100", "\"playCount\":0",
                              "\"lifeTime\":[35,28,9,1,5,126]", "\"lifeString\":\"2\""})
        EXPECT_NE(json.find(field), std::string::npos) << field << " in " << json;
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.back(), '}');
}

}  // namespace
