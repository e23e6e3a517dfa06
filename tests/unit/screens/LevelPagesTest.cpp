// The level selection's paging and grid as arithmetic: how many pages a
// mode's progress file gives, which page it opens on, and where everything
// goes on a 960 x 540 window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/LevelPages.h"

namespace {

std::vector<std::string> lines(std::initializer_list<const char*> values) { return {values.begin(), values.end()}; }

// No line is "0", so every level counts as played unless a test changes one.
std::vector<std::string> starred(int count) { return std::vector<std::string>(std::size_t(count), "2"); }

TEST(LevelPages, TenLevelsAPage) {
    // Pages are rounded up, 23 lines giving 3, and an empty file still gives one page.
    const struct {
        int lines, pages;
    } cases[] = {{0, 1}, {1, 1}, {10, 1}, {11, 2}, {23, 3}, {30, 3}};
    for (const auto& c : cases) EXPECT_EQ(levelpages::pageCount(c.lines), c.pages) << c.lines;
    // Pages count from 1 but slots and levels from 0: (3 - 1) * 10 + 2 = 22.
    EXPECT_EQ(levelpages::levelOf(3, 2), 22);
}

TEST(LevelPages, OpensOnThePageOfTheFirstUnplayedLevelElseTheLast) {
    std::vector<std::string> firstZeroOn17 = starred(23);
    // Index 17 falls on page 17 / 10 + 1 = 2, although the 23 lines fill three pages.
    firstZeroOn17[17] = "0";
    const struct {
        const char* what;
        std::vector<std::string> progress;
        int page;
    } cases[] = {
        {"3, 2, 0, -1, -1", lines({"3", "2", "0", "-1", "-1"}), 1},
        {"12 starred lines", starred(12), 2},
        {"30 starred lines", starred(30), 3},
        {"the first 0 on line 17", firstZeroOn17, 2},
        {"no lines", {}, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(levelpages::openingPage(c.progress), c.page) << c.what;
}

TEST(LevelPages, TheGridOnA960By540Window) {
    // Five columns share the width: 960 / 5 = 192, and a button takes 0.9 of that. Slot 0 is
    // centred at 540 - 77 - 96 = 367, and slots 5 to 9 lie one column width lower, at 175.
    const levelpages::GridLayout g = levelpages::gridLayout(960, 540);
    EXPECT_FLOAT_EQ(g.column, 192);
    EXPECT_NEAR(g.buttonSide, 172.8, 1e-4);
    EXPECT_EQ(g.rowOffset, 77);
    EXPECT_NEAR(g.pageLabelY, 540.0 * 3 / 7 - 192, 1e-3);
    EXPECT_NEAR(g.arrowSpan, 70.97, 0.01);
    EXPECT_FLOAT_EQ(g.slotCentre(0, 540).x, 96);
    EXPECT_FLOAT_EQ(g.slotCentre(0, 540).y, 367);
    EXPECT_FLOAT_EQ(g.slotCentre(4, 540).x, 4.5f * 192);
    EXPECT_FLOAT_EQ(g.slotCentre(5, 540).x, 96);
    EXPECT_FLOAT_EQ(g.slotCentre(9, 540).y, 175);
}

}  // namespace
