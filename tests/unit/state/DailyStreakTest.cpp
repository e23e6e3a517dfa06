// The daily streak: its rules day by day, and how the record keeps it in the
// two lines after the 26 older games wrote.
#include <gtest/gtest.h>

#include <algorithm>

#include "RecordFixture.h"
#include "rules/DailyStreak.h"

namespace {

// Checks the streak in two layers. The first tests work on plain DailyStreak values and whole day
// numbers, so they need neither a clock nor a file. The later ones go through the database, where
// a win must change the stars and the streak together and both must survive a reload.
constexpr int64_t kDay = 20819;  // 2027-01-01

// A win that does not count must leave the streak equal to `before`, so `after` repeats it
// wherever `counts` is false.
struct StreakCase {
    const char* what;
    DailyStreak before;
    int64_t wonOn;
    DailyStreak after;
    bool counts;
};

TEST(DailyStreak, AWinGoesOnStartsAgainOrChangesNothing) {
    const StreakCase cases[] = {
        {"the first win ever", {}, kDay, {1, kDay}, true},
        {"the day after the last won day", {4, kDay}, kDay + 1, {5, kDay + 1}, true},
        {"the same day again", {4, kDay}, kDay, {4, kDay}, false},
        {"after a missed day", {4, kDay}, kDay + 2, {1, kDay + 2}, true},
        {"long after", {30, kDay}, kDay + 400, {1, kDay + 400}, true},
        {"a day before the last won day (clock set back)", {4, kDay}, kDay - 1, {4, kDay}, false},
        {"far back", {4, kDay}, 0, {4, kDay}, false},
    };
    for (const StreakCase& c : cases) {
        EXPECT_EQ(c.before.afterWinOn(c.wonOn), c.after) << c.what;
        EXPECT_EQ(c.before.winCounts(c.wonOn), c.counts) << c.what;
    }
}

// A streak last won on day D keeps its number through D + 1, since a win then would still extend
// it; from D + 2 it shows 0.
TEST(DailyStreak, TheButtonShowsZeroOnceADayWasMissed) {
    const DailyStreak streak{6, kDay};
    EXPECT_EQ(streak.shownOn(kDay), 6) << "won today";
    EXPECT_EQ(streak.shownOn(kDay + 1), 6) << "today can still go on with it";
    EXPECT_EQ(streak.shownOn(kDay + 2), 0) << "yesterday was missed";
    EXPECT_EQ(streak.shownOn(kDay - 3), 6) << "a clock set back takes nothing away";
    EXPECT_EQ(DailyStreak{}.shownOn(kDay), 0);
}

using DailyRecordTest = RecordFixture;

TEST_F(DailyRecordTest, AnOldRecordReadsAsNoStreakAndAWinAddsTwoLinesAfterTheOthers) {
    loadRecord(recordText(5, kNow));
    EXPECT_EQ(db.dailyStreak(), DailyStreak{});
    std::vector<std::string> before;
    for (size_t line = 0; line < 20; ++line) before.push_back(recordLineOnDisk(line));

    const int64_t today = db.today();
    EXPECT_EQ(today, 20605) << "2026-06-01 in UTC";
    EXPECT_EQ(db.recordDailyWin(today, 2), 2);
    // The 20 lines every game reads are as they were but for the two stars on line 7.
    for (size_t line = 0; line < 20; ++line)
        EXPECT_EQ(recordLineOnDisk(line), line == 7 ? "2" : before[line]) << "line " << line;
    // Line numbers here start at 0, so 26 and 27 are the 27th and 28th lines: the streak's length,
    // then its last won day.
    EXPECT_EQ(recordLineOnDisk(26), "1");
    EXPECT_EQ(recordLineOnDisk(27), "20605");
    const std::string after = recordOnDisk();
    // The last line ends without a newline, so 28 lines hold 27 of them.
    EXPECT_EQ(std::count(after.begin(), after.end(), '\n'), 27) << "28 lines";

    db.Load();
    EXPECT_EQ(db.dailyStreak(), (DailyStreak{1, 20605}));
    EXPECT_EQ(db.getMoneyReal(), 2);
}

TEST_F(DailyRecordTest, ASecondWinTheSameDayPaysNothingAndWritesNothing) {
    // The record must exist on disk first, because changes are saved only after the first Write().
    db.Write();
    const int64_t today = db.today();
    EXPECT_EQ(db.recordDailyWin(today, 3), 3);
    // A marker in place of the record: any save would overwrite it, so finding it intact proves
    // that neither refused win wrote.
    data.put("database.txt", "left alone");
    EXPECT_EQ(db.recordDailyWin(today, 3), 0);
    EXPECT_EQ(db.recordDailyWin(today - 5, 3), 0) << "a day before the last won day";
    EXPECT_EQ(recordOnDisk(), "left alone") << "nothing changed, nothing written";
    EXPECT_EQ(db.getMoneyReal(), 3);
}

TEST_F(DailyRecordTest, ADamagedStreakReadsAsTheNearestSaneOne) {
    // Pads the 20-line record to 26 lines, so that the two values appended below land on the
    // streak's lines.
    const std::string old = recordText(5, kNow) + "\n" + std::to_string(kNow) + "\n" + std::to_string(kNow) + "\n" +
                            std::to_string(kNow) + "\n-1\n0\n0\n";
    // A negative length is raised to 1, and a day too large for 32 bits is held to 3,000,000.
    loadRecord(old + "-7\n99999999999");
    EXPECT_EQ(db.dailyStreak().days, 1);
    EXPECT_EQ(db.dailyStreak().lastWonDay, 3'000'000);
    loadRecord(old + "0\n12345");
    EXPECT_EQ(db.dailyStreak(), DailyStreak{}) << "no days: the day line means nothing";
}

}  // namespace
