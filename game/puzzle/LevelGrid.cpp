/*
 * Turns rows of map codes into a board and answers questions about its tiles. The codes lie in one
 * flat vector, row after row, and neighbour counts, tile lists and the text form are worked out
 * from it on every call, so setCode leaves nothing stale there. The two ends are also stored as
 * positions, which setCode does not touch.
 */
#include "puzzle/LevelGrid.h"

#include <string>

LevelGrid::LevelGrid(int rows, int cols)
    : rows_(rows), cols_(cols), codes_(static_cast<size_t>(rows * cols), TileCandy) {}

LevelGrid LevelGrid::fromRows(const TileRows& rows) {
    if (rows.empty()) {
        LevelGrid empty(0, 0);
        empty.problem_ = "the level has no rows";
        return empty;
    }
    // The first row sets the width. If it is empty, cols is 0, the size test passes, and the loop
    // reports row 1 as empty.
    const int cols = static_cast<int>(rows.front().size());
    if (static_cast<int>(rows.size()) > maxSide || cols > maxSide) {
        LevelGrid tooBig(0, 0);
        tooBig.problem_ = "the board is " + std::to_string(static_cast<int>(rows.size())) + " x " +
                          std::to_string(cols) + " tiles; at most " + std::to_string(maxSide) + " x " +
                          std::to_string(maxSide) + " can be told apart on a phone";
        return tooBig;
    }
    // A failure from here on returns the grid part filled, its ends still at row 0, column 0, so
    // valid() must be checked before use.
    LevelGrid grid(static_cast<int>(rows.size()), cols);
    std::vector<GridPos> persons;
    for (int r = 0; r < grid.rows_; ++r) {
        const std::vector<int>& row = rows[static_cast<size_t>(r)];
        if (row.empty()) {
            grid.problem_ = "row " + std::to_string(r + 1) + " is empty";
            return grid;
        }
        if (static_cast<int>(row.size()) != cols) {
            grid.problem_ = "row " + std::to_string(r + 1) + " has " + std::to_string(static_cast<int>(row.size())) +
                            " entries but the first row has " + std::to_string(cols);
            return grid;
        }
        for (int c = 0; c < cols; ++c) {
            const int code = row[static_cast<size_t>(c)];
            if (code != TileCandy && code != TileEnd && code != TileBlocked) {
                grid.problem_ = "row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1) + " holds code " +
                                std::to_string(code) + "; only 0, 1 and 3 are allowed";
                return grid;
            }
            grid.setCode({r, c}, code);
            if (code == TileEnd) persons.push_back({r, c});
        }
    }
    if (persons.size() != 2) {
        grid.problem_ = "the level has " + std::to_string(static_cast<int>(persons.size())) +
                        " tiles with code 1; it needs exactly two, the start and the finish";
        return grid;
    }
    grid.start_ = persons[0];
    grid.finish_ = persons[1];
    return grid;
}

// Earlier ends keep code 1, so a caller moving one first resets its old tile, as settleFakes does.
// The arguments may be swapped, which is why completePath may have to reverse the path it gets.
void LevelGrid::setEnds(GridPos start, GridPos finish) {
    // Reading order decides who stands where: the earlier tile gets the boy.
    const bool startFirst = start.row < finish.row || (start.row == finish.row && start.col < finish.col);
    start_ = startFirst ? start : finish;
    finish_ = startFirst ? finish : start;
    setCode(start, TileEnd);
    setCode(finish, TileEnd);
}

int LevelGrid::walkableNeighbours(GridPos at) const {
    int count = 0;
    for (GridPos next : {GridPos{at.row - 1, at.col}, GridPos{at.row + 1, at.col}, GridPos{at.row, at.col - 1},
                         GridPos{at.row, at.col + 1}}) {
        // walkable() tests the bounds before reading a code, so a corner tile counts at most 2.
        count += walkable(next) ? 1 : 0;
    }
    return count;
}

std::vector<GridPos> LevelGrid::walkableTiles() const {
    std::vector<GridPos> tiles;
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c)
            if (walkable({r, c})) tiles.push_back({r, c});
    return tiles;
}

int LevelGrid::colourBalance(const std::vector<GridPos>& tiles) {
    int balance = 0;
    // A fully walkable 3 x 3 board has 5 dark and 4 light tiles, giving 1.
    for (GridPos at : tiles) balance += (at.row + at.col) % 2 == 0 ? 1 : -1;
    return balance;
}

int LevelGrid::tileCount() const {
    int count = 0;
    for (int code : codes_) count += code != TileBlocked ? 1 : 0;
    return count;
}

std::string LevelGrid::toText() const {
    std::string text;
    for (int r = 0; r < rows_; ++r) {
        if (r > 0) text += '\n';
        for (int c = 0; c < cols_; ++c) {
            if (c > 0) text += '\t';
            text += std::to_string(code({r, c}));
        }
    }
    return text;
}
