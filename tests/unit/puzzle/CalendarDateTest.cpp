/*
 * Holds the conversions between dates, day numbers, weekdays and text to known values and to each
 * other. Day 0 is 1970-01-01 with earlier days negative, and weekdays run from 0 for Monday to 6
 * for Sunday.
 */
#include <gtest/gtest.h>

#include "puzzle/CalendarDate.h"
#include "puzzle/DailyPuzzleText.h"

TEST(CalendarDate, KnownDaysAndWeekdays) {
    struct Case { CalendarDate date; long long day; int weekday; };
    for (const Case& c : {Case{{1970, 1, 1}, 0, 3},           // a Thursday
                          Case{{1969, 12, 31}, -1, 2},
                          Case{{2000, 2, 29}, 11016, 1},      // a leap day of a year divisible by 400
                          Case{{2000, 3, 1}, 11017, 2},
                          Case{{2026, 12, 25}, 20812, 4},     // a Friday
                          Case{{2027, 1, 4}, 20822, 0},       // a Monday
                          Case{{2028, 2, 29}, 21243, 1},
                          Case{{1900, 3, 1}, -25508, 3},      // 1900 had no leap day
                          Case{{1, 1, 1}, -719162, 0}}) {
        // The weekday follows from the day number as (day + 3) modulo 7: 20822 + 3 = 20825 = 7 *
        // 2975, a Monday. Before 1970 the remainder must be brought up to 0 .. 6: -25508 + 3
        // leaves -4 in C++, which stands for 3.
        EXPECT_EQ(dayNumber(c.date), c.day) << dateText(c.date);
        EXPECT_EQ(dateOfDayNumber(c.day), c.date) << dateText(c.date);
        EXPECT_EQ(weekdayOf(c.date), c.weekday) << dateText(c.date);
    }
}

TEST(CalendarDate, RoundTripsDayByDayOverCenturies) {
    // Every day from 1600 to 2400, each the day after the one before.
    CalendarDate previous = dateOfDayNumber(dayNumber({1600, 1, 1}) - 1);
    for (long long day = dayNumber({1600, 1, 1}); day <= dayNumber({2400, 12, 31}); ++day) {
        const CalendarDate date = dateOfDayNumber(day);
        ASSERT_TRUE(date.valid()) << day;
        ASSERT_EQ(dayNumber(date), day);
        ASSERT_LT(previous, date);
        const bool nextDay = date.day == previous.day + 1 && date.month == previous.month;
        const bool nextMonth = date.day == 1 && previous.day == daysInMonth(previous.year, previous.month) &&
                               (date.month == previous.month + 1 || (date.month == 1 && previous.month == 12 &&
                                                                       date.year == previous.year + 1));
        // Fatal assertions end the test at the first wrong day, where a plain expectation could
        // report nearly 300,000 of them.
        ASSERT_TRUE(nextDay || nextMonth) << dateText(previous) << " then " << dateText(date);
        previous = date;
    }
}

TEST(CalendarDate, MonthEndsAndLeapYears) {
    EXPECT_TRUE(isLeapYear(2024));
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_FALSE(isLeapYear(2100));
    EXPECT_FALSE(isLeapYear(2027));
    // The extra parentheses are needed: braces do not shield commas from the preprocessor, which
    // would split the date into several macro arguments.
    EXPECT_TRUE((CalendarDate{2028, 2, 29}.valid()));
    EXPECT_FALSE((CalendarDate{2027, 2, 29}.valid()));
    EXPECT_FALSE((CalendarDate{2027, 4, 31}.valid()));
    EXPECT_TRUE((CalendarDate{2027, 12, 31}.valid()));
    EXPECT_FALSE((CalendarDate{2027, 13, 1}.valid()));
    EXPECT_FALSE((CalendarDate{2027, 0, 10}.valid()));
    EXPECT_FALSE((CalendarDate{2027, 1, 0}.valid()));
}

TEST(CalendarDate, ReadsOnlyWholeDates) {
    EXPECT_EQ(parseDate("2027-03-09"), (CalendarDate{2027, 3, 9}));
    EXPECT_EQ(dateText({2027, 3, 9}), "2027-03-09");
    // Shape alone is not enough: 2027-02-30 is well formed but no such day exists, and year 0 is
    // refused although year 1 counts as a date above.
    for (const char* bad : {"", "2027-3-9", "2027-02-30", "2027/03/09", "2027-03-09x", "0000-01-01", "20a7-01-01"}) {
        EXPECT_FALSE(parseDate(bad)) << bad;
    }
}
