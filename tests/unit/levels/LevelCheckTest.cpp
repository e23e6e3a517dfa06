/*
 * Gives checkLevel small tab-separated maps and reads its report: the measurements of a good
 * level, and the problem text of broken ones. Code 1 marks both ends of the path, and code 3 a
 * blocked tile, which in Trap mode is a fake candy with rules of its own.
 */
#include <gtest/gtest.h>

#include "LevelCheck.h"

namespace {

// Returns an empty string for a level that passes.
std::string problemOf(const std::string& map, LevelMode mode = LevelMode::Arcade) {
    return checkLevel(map, mode, 10).problem;
}

}  // namespace

TEST(LevelCheck, MeasuresAGoodLevel) {
    const LevelReport report = checkLevel("1\t0\t0\n3\t3\t0\n1\t0\t0", LevelMode::Arcade, 10);
    EXPECT_TRUE(report.ok) << report.problem;
    EXPECT_EQ(report.rows, 3);
    EXPECT_EQ(report.cols, 3);
    // Nine places less the two with code 3 leave 7 tiles, and the path visits each of them once,
    // hence its size below.
    EXPECT_EQ(report.tiles, 7);
    EXPECT_EQ(report.blocked, 2);
    EXPECT_EQ(report.solutions, 1);
    EXPECT_GE(report.difficulty.grade, 1);
    EXPECT_EQ(report.path.size(), 7u);
}

TEST(LevelCheck, NamesWhatIsWrongWithABrokenLevel) {
    struct Case { const char* name; const char* map; LevelMode mode; const char* says; };
    const Case cases[] = {
        {"two starts", "1\t0\t1\n0\t1\t0", LevelMode::Arcade, "3 tiles with code 1"},
        {"no finish", "1\t0\t0", LevelMode::Arcade, "1 tiles with code 1"},
        {"unknown code", "1\t2\t1", LevelMode::Arcade, "column 2 holds code 2"},
        {"space for a tab", "1\t0 0\t1", LevelMode::Arcade, "holds \"0 0\", which is not a number"},
        {"ragged rows", "1\t0\t0\n0\t1", LevelMode::Arcade, "row 2 has 2 entries but the first row has 3"},
        {"blank line", "1\t0\n\n0\t1", LevelMode::Arcade, "row 2 is empty"},
        {"empty file", "", LevelMode::Arcade, "no rows"},
        {"too wide", "1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1", LevelMode::Arcade, "1 x 17 tiles"},
        {"unsolvable", "1\t0\t0\n0\t0\t0\n0\t0\t1\n0\t0\t0", LevelMode::Arcade, "no solution"},
        {"too big to beat the clock", "1\t0\t0\t0\t0\t0\n0\t0\t0\t0\t0\t0\n0\t0\t0\t0\t0\t0\n"
                                      "0\t0\t0\t0\t0\t0\n0\t0\t0\t0\t0\t0\n0\t0\t0\t0\t0\t1",
         LevelMode::Time, "at most 32"},
    };
    // Only a part of each message is compared. The "unsolvable" map has 12 tiles, so a path over
    // all of them must end on the other chessboard colour than it began, yet both its ends have
    // the same one.
    for (const Case& c : cases) {
        const LevelReport report = checkLevel(c.map, c.mode, 10);
        EXPECT_FALSE(report.ok) << c.name;
        EXPECT_NE(report.problem.find(c.says), std::string::npos) << c.name << ": " << report.problem;
    }
}

TEST(LevelCheck, TrapLevelsMustBeWonWithoutTouchingAFake) {
    // Every way to the girl crosses the fake candy in the middle column.
    EXPECT_NE(problemOf("1\t3\t0\n0\t3\t0\n0\t3\t1", LevelMode::Trap).find("avoids the fake candies"),
              std::string::npos);
    // A fake walled in by other fakes and the edge tempts nobody.
    EXPECT_NE(problemOf("0\t1\t3\t3\n0\t0\t1\t3", LevelMode::Trap).find("fake candy at row 1, column 4"),
              std::string::npos);
    // Without the fourth column, the one fake left touches both ends of the path, so it can tempt
    // the player.
    EXPECT_EQ(problemOf("0\t1\t3\n0\t0\t1", LevelMode::Trap), "");
}
