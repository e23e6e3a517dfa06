/*
 * Turns level text into rows of codes, and separately checks the board's size from the raw lines.
 * The readers do not run that check themselves, so a caller wanting the limit enforced calls
 * levelMapSizeProblem before readLevelMapLines.
 */
#include "rules/LevelMap.h"

#include "common/TextHelpers.h"
#include "engine/Utils.h"

namespace {

// The entries of a line as Split counts them (repeated tabs make none), without making them.
int entryCount(const std::string& line) {
    // An entry is counted at its first character after a tab or the line's start, so "1", two tabs
    // and "3" count as 2.
    int count = 0;
    bool inEntry = false;
    for (char c : line) {
        if (c == '\t') {
            inEntry = false;
        } else if (!inEntry) {
            inEntry = true;
            ++count;
        }
    }
    return count;
}

}  // namespace

std::string boardTooBigProblem(int rows, int cols) {
    return "the board is " + integer2string(rows) + " x " + integer2string(cols) + " tiles; at most " +
           integer2string(kMostBoardSide) + " x " + integer2string(kMostBoardSide) + " can be told apart on a phone";
}

std::string levelMapSizeProblem(const std::vector<std::string>& lines) {
    if (lines.empty()) return {};
    const int cols = entryCount(lines.front());
    if (lines.size() > static_cast<size_t>(kMostBoardSide) || cols > kMostBoardSide)
        return boardTooBigProblem(static_cast<int>(lines.size()), cols);
    // Only rows over the limit are reported here; a row that merely differs in length from the
    // first passes. With 9 entries in the first row and 20 in the third, the message names row 3,
    // 20 and 9.
    for (size_t r = 1; r < lines.size(); ++r) {
        const int entries = entryCount(lines[r]);
        if (entries > kMostBoardSide)
            return "row " + integer2string(static_cast<int>(r) + 1) + " has " + integer2string(entries) +
                   " entries but the first row has " + integer2string(cols);
    }
    return {};
}

LevelRows readLevelMap(const std::string& fileText) {
    return readLevelMapLines(splitLines(fileText));
}

LevelRows readLevelMapLines(const std::vector<std::string>& lines) {
    LevelRows rows;
    rows.reserve(lines.size());
    for (const std::string& line : lines) {
        std::vector<int> row;
        for (const std::string& entry : Split(line, '\t')) row.push_back(engine::stringToInt(entry));
        rows.push_back(std::move(row));
    }
    return rows;
}
