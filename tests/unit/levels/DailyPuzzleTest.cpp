#include <gtest/gtest.h>

#include "puzzle/DailyPuzzle.h"
#include "puzzle/DailyPuzzleText.h"
#include "puzzle/Difficulty.h"
#include "puzzle/FrontierCounter.h"
#include "rules/LevelMap.h"

namespace {

// A week from a Monday: every weekday's plan once.
const CalendarDate firstMonday{2027, 1, 4};

CalendarDate daysAfter(CalendarDate date, int days) { return dateOfDayNumber(dayNumber(date) + days); }

}  // namespace

TEST(DailyPuzzle, EachWeekdayGetsItsPlannedBoard) {
    int previousTiles = 0;
    for (int weekday = 0; weekday < 7; ++weekday) {
        const CalendarDate date = daysAfter(firstMonday, weekday);
        const DailyPuzzle puzzle = makeDailyPuzzle(date);
        const DailyPlan plan = dailyPlan(weekday);
        SCOPED_TRACE(dailyLine(puzzle));
        EXPECT_EQ(puzzle.date, date);
        EXPECT_EQ(puzzle.source, DailySource::DayPlan);
        EXPECT_EQ(puzzle.mode, plan.mode);
        EXPECT_EQ(puzzle.grid.rows(), plan.rows);
        EXPECT_EQ(puzzle.grid.cols(), plan.cols);
        // The size grows through the week.
        EXPECT_GT(plan.rows * plan.cols, previousTiles);
        previousTiles = plan.rows * plan.cols;

        // The board as the game reads it from its level text.
        const LevelGrid reread = LevelGrid::fromRows(readLevelMap(puzzle.grid.toText()));
        ASSERT_TRUE(reread.valid()) << reread.problem();
        EXPECT_EQ(countWinningPaths(reread, 3), 1u);
        ASSERT_FALSE(puzzle.solution.empty());
        EXPECT_EQ(puzzle.solution.front(), reread.start());
        EXPECT_EQ(puzzle.solution.back(), reread.finish());
        EXPECT_EQ(static_cast<int>(puzzle.solution.size()), reread.tileCount());

        const Difficulty difficulty = measureDifficulty(reread, puzzle.mode, puzzle.solution);
        EXPECT_EQ(difficulty.grade, puzzle.grade);
        EXPECT_GE(difficulty.grade, plan.lowestGrade);
        EXPECT_LE(difficulty.grade, plan.highestGrade);
        EXPECT_GT(difficulty.guesses, 0);
        if (puzzle.mode == PuzzleMode::Time) {
            EXPECT_LE(reread.tileCount(), timeModeMaxTiles);
        }
        if (puzzle.mode == PuzzleMode::Trap) {
            EXPECT_EQ(difficulty.unsettledChoices, 0);
        }
    }
}

TEST(DailyPuzzle, DependsOnTheDateOnly) {
    // Two makers stepped in turn, one of them paused for a while, make the
    // same boards as makers run on their own: nothing is shared between them.
    const CalendarDate sunday = daysAfter(firstMonday, 6);
    const CalendarDate thursday = daysAfter(firstMonday, 3);
    DailyPuzzleMaker a(sunday);
    DailyPuzzleMaker b(thursday);
    int turn = 0;
    while (!a.done() || !b.done()) {
        if (turn++ % 3 != 0) a.step();
        b.step();
    }
    EXPECT_EQ(dailyLine(a.puzzle()), dailyLine(makeDailyPuzzle(sunday)));
    EXPECT_EQ(dailyLine(b.puzzle()), dailyLine(makeDailyPuzzle(thursday)));
    // A step after the end changes nothing.
    EXPECT_TRUE(a.step());
    EXPECT_EQ(dailyLine(a.puzzle()), dailyLine(makeDailyPuzzle(sunday)));
    // Another week gives other boards.
    EXPECT_NE(dailyLine(makeDailyPuzzle(daysAfter(sunday, 7))).substr(11), dailyLine(a.puzzle()).substr(11));
}
