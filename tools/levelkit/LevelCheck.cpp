/*
 * Takes the text of one level file through checks that each rely on the ones before: entries are
 * numbers, the grid is valid, a Time level is small enough, a solution exists, and Trap fakes
 * touch the path. The first failure fills `problem` and ends the check. Only a level that passes
 * them all gets a path, a difficulty and `ok`.
 */
#include "LevelCheck.h"

#include <cctype>

#include "common/TextHelpers.h"
#include "puzzle/FrontierCounter.h"

namespace {

// Allows one leading sign, but a sign alone or an empty entry is no number.
bool isPlainInteger(const std::string& entry) {
    const std::string text = trim(entry);
    size_t at = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    if (at >= text.size()) return false;
    for (; at < text.size(); ++at) {
        if (!std::isdigit(static_cast<unsigned char>(text[at]))) return false;
    }
    return true;
}

// Grid positions count from 0, messages from 1: {0, 2} reads "row 1, column 3".
std::string place(GridPos at) {
    return "row " + integer2string(at.row + 1) + ", column " + integer2string(at.col + 1);
}

// The game reads an entry that is not a number as a candy; in a level file that
// is always a mistake (a space instead of a tab, a stray letter).
std::string findNonNumber(const std::string& fileText) {
    const std::vector<std::string> lines = splitLines(fileText);
    for (size_t r = 0; r < lines.size(); ++r) {
        const std::vector<std::string> entries = Split(lines[r], '\t');
        for (size_t c = 0; c < entries.size(); ++c) {
            if (isPlainInteger(entries[c])) continue;
            return place({static_cast<int>(r), static_cast<int>(c)}) + " holds \"" + entries[c] +
                   "\", which is not a number (the game would read it as 0; entries are separated by tabs)";
        }
    }
    return {};
}

std::string noSolutionMessage(LevelMode mode) {
    if (mode == LevelMode::Trap) {
        return "no solution: no path from the start through every candy into the finish avoids the fake candies";
    }
    return "no solution: no path runs from the start through every candy tile into the finish";
}

// A fake candy only tempts the player when it stands next to the path; every
// candy tile is on the winning path, so that means next to a real tile.
std::string findIdleFake(const LevelGrid& grid) {
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            if (grid.code({r, c}) != TileBlocked) continue;
            // Diagonal neighbours do not count. On the rim some of these positions lie off the
            // board, such as row -1, so walkable has to accept them.
            const bool touchesPath = grid.walkable({r - 1, c}) || grid.walkable({r + 1, c}) ||
                                     grid.walkable({r, c - 1}) || grid.walkable({r, c + 1});
            if (!touchesPath) return "the fake candy at " + place({r, c}) + " is not next to the path";
        }
    }
    return {};
}

}  // namespace

// On failure the report keeps what was filled so far: a non-number leaves the 0 x 0 grid, while a
// missing solution still leaves size, tile and brick counts. Callers must look at `ok` before
// using the path or difficulty.
LevelReport checkLevel(const std::string& fileText, LevelMode mode, long long solutionCap) {
    LevelReport report;
    report.problem = findNonNumber(fileText);
    if (!report.problem.empty()) return report;

    const LevelGrid grid = LevelGrid::fromRows(readLevelMap(fileText));
    report.grid = grid;
    report.rows = grid.rows();
    report.cols = grid.cols();
    if (!grid.valid()) {
        report.problem = grid.problem();
        return report;
    }
    report.tiles = grid.tileCount();
    report.blocked = grid.blockedCount();
    if (mode == LevelMode::Time && report.tiles > timeModeMaxTiles) {
        report.problem = "a Time level has " + integer2string(report.tiles) + " tiles; at most " +
                         integer2string(timeModeMaxTiles) + " leave time to think at 0.4 s per tile";
        return report;
    }

    // A result equal to the cap means that many or more, so a caller that wants to tell one
    // solution from several needs a cap of at least 2.
    report.solutions = static_cast<long long>(countWinningPaths(grid, static_cast<uint64_t>(solutionCap)));
    if (report.solutions == 0) {
        report.problem = noSolutionMessage(mode);
        return report;
    }
    if (mode == LevelMode::Trap) {
        // Has to follow the solution count: only on a solvable board is every walkable tile known
        // to lie on the path.
        report.problem = findIdleFake(grid);
        if (!report.problem.empty()) return report;
    }
    report.path = findWinningPath(grid);
    report.difficulty = measureDifficulty(grid, puzzleMode(mode), report.path);
    report.ok = true;
    return report;
}
