/*
 * Turns dates and finished daily boards into text and reads dates back; dailyLine extends
 * dailySummary, which builds on dateText and the name lookups, so changing one of those changes
 * the board lines too.
 */
#include "puzzle/DailyPuzzleText.h"

#include <cstdio>

std::string dateText(CalendarDate date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::optional<CalendarDate> parseDate(const std::string& text) {
    // Checked first so that the fixed offsets below stay inside the text; 2027-1-4 has 8
    // characters and is refused.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto digits = [&text](size_t from, size_t count) {
        int value = 0;
        for (size_t i = from; i < from + count; ++i) {
            // One non-digit makes the whole field -1, caught below by the year check or left to
            // valid() for month and day.
            if (text[i] < '0' || text[i] > '9') return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const CalendarDate date{digits(0, 4), digits(5, 2), digits(8, 2)};
    if (date.year < 1 || !date.valid()) return std::nullopt;
    return date;
}

const char* weekdayName(int weekday) {
    static const char* const names[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    // A negative remainder stays negative in C++, hence the second round: -1 gives 6, Sunday, and
    // 7 gives 0, Monday.
    return names[((weekday % 7) + 7) % 7];
}

const char* dailyModeName(PuzzleMode mode) {
    switch (mode) {
        case PuzzleMode::Arcade: return "arcade";
        case PuzzleMode::Time: return "time";
        case PuzzleMode::Dark: return "dark";
        case PuzzleMode::Trap: return "trap";
    }
    return "arcade";
}

std::string dailySummary(const DailyPuzzle& puzzle) {
    return dateText(puzzle.date) + " " + weekdayName(weekdayOf(puzzle.date)) + " " + dailyModeName(puzzle.mode) + " " +
           std::to_string(puzzle.grid.rows()) + "x" + std::to_string(puzzle.grid.cols()) + " grade " +
           std::to_string(puzzle.grade);
}

std::string dailyLine(const DailyPuzzle& puzzle) {
    std::string line = dailySummary(puzzle) + " ";
    for (int r = 0; r < puzzle.grid.rows(); ++r) {
        if (r > 0) line += '/';
        // One character per tile, a digit only for codes 0 to 9.
        for (int c = 0; c < puzzle.grid.cols(); ++c) line += static_cast<char>('0' + puzzle.grid.code({r, c}));
    }
    return line;
}
