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
        EXPECT_LE(difficulty.guesses, plan.mostGuesses);
        EXPECT_FALSE(difficulty.capped);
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

TEST(DailyPuzzle, BoardsOfPinnedDatesStayAsPlayersMetThem) {
    // Players on the same date share the board, and a streak compares days:
    // a change to the maker that gives any date another board must be meant,
    // and these lines then written anew (daily_lines FROM DAYS prints them).
    // A week from a Monday, a leap day, and a Saturday that falls back to
    // the smaller board.
    const char* const pinned[] = {
        "2027-01-04 Monday arcade 4x5 grade 3 00100/00000/00001/00300",
        "2027-01-05 Tuesday time 5x7 grade 2 0001003/0030000/0030300/0000000/0000031",
        "2027-01-06 Wednesday arcade 5x8 grade 6 00000300/00000000/00003000/10000001/00000000",
        "2027-01-07 Thursday trap 6x7 grade 6 3000000/0000001/0000000/0000000/1000000/0000003",
        "2027-01-08 Friday dark 7x8 grade 6 30000300/00300000/00000000/31100003/00303300/00000000/00000000",
        "2027-01-09 Saturday arcade 7x9 grade 5 003300000/000300010/000003000/000003030/000010000/000000300/000300000",
        "2027-01-10 Sunday dark 8x9 grade 6 000310003/000000000/001000000/000000000/030000000/030030030/000000000/000030000",
        "2028-02-29 Tuesday time 5x7 grade 2 0013000/0030000/0010300/0000000/0030000",
        "2027-11-20 Saturday arcade 6x9 grade 5 003000101/003000000/000000000/000000030/030000000/000000003",
    };
    for (const char* line : pinned) {
        const std::optional<CalendarDate> date = parseDate(std::string(line).substr(0, 10));
        ASSERT_TRUE(date) << line;
        EXPECT_EQ(dailyLine(makeDailyPuzzle(*date)), line);
    }
    const DailyPuzzle fellBack = makeDailyPuzzle({2027, 11, 20});
    EXPECT_EQ(fellBack.source, DailySource::Fallback);
    EXPECT_EQ(countWinningPaths(fellBack.grid, 3), 1u);
    EXPECT_GE(fellBack.grade, dailyFallbackPlan(weekdayOf(fellBack.date)).lowestGrade);
}

TEST(DailyPuzzle, TheLastResortHasOneWayThrough) {
    // Never met in a year of dates, so checked here: every fallback size, and
    // a few odd ones, give a board with exactly one winning path.
    for (int weekday = 0; weekday < 7; ++weekday) {
        const DailyPlan plan = dailyFallbackPlan(weekday);
        EXPECT_EQ(countWinningPaths(corridorBoard(plan.rows, plan.cols), 3), 1u) << plan.rows << "x" << plan.cols;
    }
    for (const auto& [rows, cols] : {std::pair{2, 2}, std::pair{3, 2}, std::pair{4, 3}, std::pair{9, 9}}) {
        EXPECT_EQ(countWinningPaths(corridorBoard(rows, cols), 3), 1u) << rows << "x" << cols;
    }
}

TEST(DailyPuzzle, TheWalksCountTheSameHoweverTheyAreCut) {
    // The maker walks a state or a step at a time; the level tool's measure
    // takes thousands at once. Both must give the same figures.
    for (const CalendarDate date : {daysAfter(firstMonday, 3), daysAfter(firstMonday, 6)}) {
        const DailyPuzzle puzzle = makeDailyPuzzle(date);
        const Difficulty whole = measureDifficulty(puzzle.grid, puzzle.mode, puzzle.solution);
        GuessWalk guesses(puzzle.grid, puzzle.mode, puzzle.solution);
        while (!guesses.advance(1)) {
        }
        EXPECT_EQ(guesses.guesses(), whole.guesses) << dateText(date);
        EXPECT_EQ(guesses.capped(), whole.capped) << dateText(date);
        GradeWalk grade(puzzle.grid, puzzle.mode);
        while (!grade.advance(1)) {
        }
        EXPECT_EQ(grade.grade(), whole.grade) << dateText(date);
        if (puzzle.mode == PuzzleMode::Trap) {
            UnsettledChoiceWalk unsettled(puzzle.grid, puzzle.solution);
            while (!unsettled.advance(1)) {
            }
            EXPECT_EQ(unsettled.unsettled(), whole.unsettledChoices) << dateText(date);
        }
    }
}
