#pragma once
// A level as a grid of tiles for the solver, the generator and the difficulty
// measure: which tiles the path may use, where the start and the finish are.
// Built from the rows of map codes of a level file (the game's reader makes
// them), and refused with a clear reason when no proper board can be built.
#include <string>
#include <vector>


// The map codes of a level file, as the puzzle sees them.
enum TileCode : int {
    TileCandy = 0,    // a candy tile the path must visit
    TileEnd = 1,      // the first in reading order is the start, the second the finish
    TileBlocked = 3,  // a brick, or a fake candy in Trap levels: never on the path
};

using TileRows = std::vector<std::vector<int>>;

struct GridPos {
    int row = 0;
    int col = 0;
    bool operator==(const GridPos&) const = default;
};

class LevelGrid {
public:
    // The longest side a board may have.
    static constexpr int maxSide = 16;

    // A grid of `rows` x `cols` candy tiles with no start or finish yet.
    LevelGrid(int rows, int cols);

    // The grid of a level map; `problem()` tells what is wrong when the map has
    // no rows, more than maxSide rows or columns, rows of different lengths,
    // codes other than 0, 1 and 3, or not exactly two tiles with code 1.
    static LevelGrid fromRows(const TileRows& rows);

    bool valid() const { return problem_.empty(); }
    const std::string& problem() const { return problem_; }

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    int code(GridPos at) const { return codes_[index(at)]; }
    void setCode(GridPos at, int code) { codes_[index(at)] = code; }
    bool inside(GridPos at) const { return at.row >= 0 && at.row < rows_ && at.col >= 0 && at.col < cols_; }
    // Candy, start or finish: a tile the path has to visit.
    bool walkable(GridPos at) const { return inside(at) && code(at) != TileBlocked; }
    // How many of the four tiles beside `at` are walkable.
    int walkableNeighbours(GridPos at) const;
    // The walkable tiles in reading order.
    std::vector<GridPos> walkableTiles() const;
    // Walkable tiles on the chessboard's dark squares (row + column even)
    // less those on its light ones. A path alternates the two colours, so
    // a board with a way through has a balance of -1, 0 or 1.
    static int colourBalance(const std::vector<GridPos>& tiles);

    // The first and the second tile with code 1 in reading order.
    GridPos start() const { return start_; }
    GridPos finish() const { return finish_; }
    void setEnds(GridPos start, GridPos finish);

    // Candy tiles plus the start and the finish: the length of a winning path.
    int tileCount() const;
    int blockedCount() const { return rows_ * cols_ - tileCount(); }

    // The level file: rows top first, entries separated by tabs, lines by "\n",
    // no newline after the last row.
    std::string toText() const;

private:
    size_t index(GridPos at) const { return static_cast<size_t>(at.row * cols_ + at.col); }

    int rows_ = 0;
    int cols_ = 0;
    std::vector<int> codes_;
    GridPos start_;
    GridPos finish_;
    std::string problem_;
};
