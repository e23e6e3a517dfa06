// A player record that a failing phone or a player's editor damaged: each
// number is read as the nearest sane one and the file is written back that
// way at once; star arithmetic stops at the limit instead of overflowing.
#include <climits>

#include "RecordFixture.h"
#include "state/LevelProgress.h"

namespace {

using DamagedRecordTest = RecordFixture;

// Line n (from 1) of the text.
std::string lineOf(const std::string& text, int n) {
    size_t start = 0;
    for (int i = 1; i < n; ++i) start = text.find('\n', start) + 1;
    return text.substr(start, text.find('\n', start) - start);
}

std::string withLine(std::string text, int n, const std::string& value) {
    size_t start = 0;
    for (int i = 1; i < n; ++i) start = text.find('\n', start) + 1;
    return text.replace(start, text.find('\n', start) - start, value);
}

struct DamagedLine {
    const char* what;
    int line;  // from 1, as the record's table counts
    const char* text;
    int (Database::*read)() const;
    int sane;
};

void PrintTo(const DamagedLine& c, std::ostream* os) { *os << c.what; }

class DamagedLines : public RecordFixture, public testing::WithParamInterface<DamagedLine> {};

TEST_P(DamagedLines, ReadAsTheNearestSaneValueAndWrittenBackSo) {
    const DamagedLine& c = GetParam();
    loadRecord(withLine(recordText(3, kNow - 100), c.line, c.text));
    EXPECT_EQ((db.*c.read)(), c.sane);
    EXPECT_EQ(lineOf(recordOnDisk(), c.line), std::to_string(c.sane)) << recordOnDisk();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DamagedLines,
    testing::Values(DamagedLine{"lives below none", 1, "-5", &Database::getLife, 0},
                    DamagedLine{"the fewest lives an int holds", 1, "-2147483648", &Database::getLife, 0},
                    DamagedLine{"more lives than a full set", 1, "9", &Database::getLife, 5},
                    DamagedLine{"stars below none", 8, "-4", &Database::getMoneyReal, 0},
                    DamagedLine{"the most stars an int holds", 8, "2147483647", &Database::getMoneyReal,
                                Database::kMostStars},
                    DamagedLine{"second balance below none", 9, "-2147483648", &Database::getMoneyActive, 0},
                    DamagedLine{"music louder than full", 17, "250", &Database::getMusicVol, 100},
                    DamagedLine{"effects quieter than silent", 19, "-1", &Database::getSoundFXVol, 0},
                    DamagedLine{"games below none", 20, "-3", &Database::getPlayCount, 0},
                    DamagedLine{"the most games an int holds", 20, "2147483647", &Database::getPlayCount,
                                Database::kMostPlays}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(DamagedRecordTest, ASaneRecordIsNotWrittenWhenRead) {
    const std::string text = recordText(3, kNow - 100);
    loadRecord(text);
    EXPECT_EQ(recordOnDisk(), text);
}

TEST_F(DamagedRecordTest, BalancesThatOverflowTogetherAreHeldToTheLimit) {
    // The first balance as high as an int goes, the second one more.
    loadRecord(withLine(withLine(recordText(5, kNow), 8, "2147483647"), 9, "1"));
    EXPECT_EQ(db.getMoney(), Database::kMostStars);
    EXPECT_EQ(db.getMoneyReal() + db.getMoneyActive(), Database::kMostStars);

    // A win's payout at the limit stays at the limit.
    assets.put("Maps/arcade/Level.txt", "0\n-1");
    auto lines = readProgress("Maps/arcade/");
    EXPECT_EQ(recordWin("Maps/arcade/", lines, 0, 3), 3);
    EXPECT_EQ(db.getMoney(), Database::kMostStars);
    EXPECT_EQ(lineOf(recordOnDisk(), 8), std::to_string(Database::kMostStars));

    db.setMoneyActive(INT_MAX);
    EXPECT_EQ(db.getMoney(), Database::kMostStars);
    db.setMoneyReal(INT_MIN);
    EXPECT_EQ(db.getMoneyReal(), 0);
}

TEST_F(DamagedRecordTest, LivesStayWithinNoneAndAFullSet) {
    loadRecord(recordText(1, kNow - 10));
    db.setLife(db.getLife() - 3);
    EXPECT_EQ(db.getLife(), 0);
    EXPECT_EQ(lineOf(recordOnDisk(), 1), "0");

    // An ad's life above a full set lasts only until the next frame.
    loadRecord(recordText(5, kNow));
    db.addLife();
    EXPECT_EQ(db.getLife(), 6);
    db.Update();
    EXPECT_EQ(db.getLife(), 5);
    EXPECT_EQ(lineOf(recordOnDisk(), 1), "5");
}

// A record the game never wrote: -5 lives kept the player from playing for
// good; read as none, the lives come back with the clock as ever.
TEST_F(DamagedRecordTest, LivesComeBackAfterARecordWithLivesBelowNone) {
    loadRecord(withLine(recordText(2, kNow - 100), 1, "-5"));
    setClock(kNow - 100 + 600);
    db.Update();
    EXPECT_EQ(db.getLife(), 1);
}

}  // namespace
