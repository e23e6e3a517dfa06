#pragma once
// THROWAWAY STUB standing in for the generator's date header until it lands.
#include <compare>

struct CalendarDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    bool operator==(const CalendarDate&) const = default;
    auto operator<=>(const CalendarDate&) const = default;
    bool valid() const { return month >= 1 && month <= 12 && day >= 1 && day <= 31; }
};

long long dayNumber(CalendarDate date);
CalendarDate dateOfDayNumber(long long days);
int weekdayOf(CalendarDate date);
