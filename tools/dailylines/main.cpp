// daily_lines: the puzzles of the day for a run of dates, one line each
// (dailyLine), so that the desktop program and the same source built for the
// page can be compared line by line: a player must meet the same board on
// both on the same date.
//
//   daily_lines FROM DAYS      (FROM as YYYY-MM-DD)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "puzzle/DailyPuzzle.h"
#include "puzzle/DailyPuzzleText.h"

int main(int argc, char** argv) {
    const std::optional<CalendarDate> from = argc == 3 ? parseDate(argv[1]) : std::nullopt;
    const long days = argc == 3 ? std::strtol(argv[2], nullptr, 10) : 0;
    if (!from || days < 1 || days > 3660) {
        std::fputs("usage: daily_lines FROM DAYS   (FROM as YYYY-MM-DD, DAYS from 1 to 3660)\n", stderr);
        return 2;
    }
    for (long n = 0; n < days; ++n) {
        const DailyPuzzle puzzle = makeDailyPuzzle(dateOfDayNumber(dayNumber(*from) + n));
        std::printf("%s\n", dailyLine(puzzle).c_str());
    }
    return 0;
}
