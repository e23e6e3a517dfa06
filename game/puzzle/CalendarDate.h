#pragma once
// A day of the calendar, as the puzzle of the day is chosen by: a civil date
// of the Gregorian calendar run back before its start too, with no time of
// day and no time zone. The arithmetic is integer only, so every build counts
// the same days.
#include <compare>

struct CalendarDate {
    int year = 1970;
    int month = 1;  // 1 = January ... 12 = December
    int day = 1;    // 1 ... the length of the month

    bool operator==(const CalendarDate&) const = default;
    auto operator<=>(const CalendarDate&) const = default;

    // A month from 1 to 12 and a day that the month has.
    bool valid() const;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);

// Days since 1970-01-01 (negative before it). The date must be valid.
long long dayNumber(CalendarDate date);
CalendarDate dateOfDayNumber(long long days);

// 0 = Monday ... 6 = Sunday.
int weekdayOf(CalendarDate date);
