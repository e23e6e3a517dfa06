#include "puzzle/CalendarDate.h"

namespace {

// The calendar repeats every 400 years, which are 146097 days. Counting years
// from March puts the leap day at the end of the year, so the day of the year
// follows from the month by one formula (153 days in each five months from March).
constexpr long long daysPerEra = 146097;
constexpr long long daysFromEraStartTo1970 = 719468;

long long floorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

}  // namespace

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

bool CalendarDate::valid() const { return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month); }

long long dayNumber(CalendarDate date) {
    const long long year = static_cast<long long>(date.year) - (date.month <= 2 ? 1 : 0);
    const long long era = floorDiv(year, 400);
    const long long yearOfEra = year - era * 400;
    const long long monthFromMarch = (date.month + 9) % 12;
    const long long dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * daysPerEra + dayOfEra - daysFromEraStartTo1970;
}

CalendarDate dateOfDayNumber(long long days) {
    const long long shifted = days + daysFromEraStartTo1970;
    const long long era = floorDiv(shifted, daysPerEra);
    const long long dayOfEra = shifted - era * daysPerEra;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), month, day};
}

int weekdayOf(CalendarDate date) {
    // 1970-01-01 was a Thursday (3).
    const long long weekday = (dayNumber(date) + 3) % 7;
    return static_cast<int>(weekday < 0 ? weekday + 7 : weekday);
}
