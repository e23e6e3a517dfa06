#include <gtest/gtest.h>

#include "rules/LevelMap.h"

TEST(LevelMap, ReadsRowsTopFirstWithTheGamesQuirks) {
    // Trailing blanks and carriage returns go, repeated tabs make no empty
    // entry, and an entry that is not a number reads as 0.
    const LevelRows rows = readLevelMap("1\t0\t\t3 \t\r\n0\tx\t1\r\n3\t-2\t7abc");
    EXPECT_EQ(rows, (LevelRows{{1, 0, 3}, {0, 0, 1}, {3, -2, 7}}));
}

TEST(LevelMap, SpacesInsteadOfTabsGiveOneEntry) {
    EXPECT_EQ(readLevelMap("1 0 1"), (LevelRows{{1}}));
}

TEST(LevelMap, BlankLinesGiveEmptyRowsButAFinalNewlineDoesNot) {
    EXPECT_EQ(readLevelMap("1\t1\n\n0\t0\n"), (LevelRows{{1, 1}, {}, {0, 0}}));
    EXPECT_EQ(readLevelMap(""), LevelRows{});
}
