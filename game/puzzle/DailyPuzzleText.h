#pragma once
// The puzzle of the day as text: the dates a designer types and reads, and
// one line per board that the desktop and the browser build print alike, so
// that the two can be compared date by date.
#include <optional>
#include <string>

#include "puzzle/CalendarDate.h"
#include "puzzle/DailyPuzzle.h"

// "2027-01-04".
std::string dateText(CalendarDate date);
// A valid date written as YYYY-MM-DD (year 1 to 9999), or nothing.
std::optional<CalendarDate> parseDate(const std::string& text);

// "Monday" ... "Sunday", for 0 ... 6.
const char* weekdayName(int weekday);
// "arcade", "time", "dark", "trap".
const char* dailyModeName(PuzzleMode mode);

// "2027-01-04 Monday arcade 4x5 grade 2".
std::string dailySummary(const DailyPuzzle& puzzle);
// The summary and the board's map codes, a row to a group:
// "2027-01-04 Monday arcade 4x5 grade 2 10003/00000/03000/00001".
std::string dailyLine(const DailyPuzzle& puzzle);
