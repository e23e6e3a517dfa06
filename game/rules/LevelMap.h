#pragma once
// The level file reader: the text of "Maps/<mode>/<n>.txt" turned into rows of
// map codes exactly as the board builds them. The game, the level tools and the
// tests all read levels through this one function, so a level that the tools
// pass is the level the player gets.
#include <string>
#include <vector>

// Map codes of a level file.
enum MapCode : int {
    MapCandy = 0,   // a candy tile
    MapPerson = 1,  // the first in reading order is the start (the boy), the second the finish (the girl)
    MapBrick = 3,   // a brick; in Trap levels a fake candy
};

using LevelRows = std::vector<std::vector<int>>;

// The longest side a board may have: more tiles could not be told apart on a phone.
constexpr int kMostBoardSide = 16;

// Why a board of `rows` x `cols` tiles is refused, in the words the level
// tool uses: "the board is 20 x 5 tiles; at most 16 x 16 can be told apart
// on a phone".
std::string boardTooBigProblem(int rows, int cols);

// Why the level file's lines (as the file helpers cut them) are too large a
// board, before any row is built: more than kMostBoardSide lines, or a line
// with more entries than that (the first line's gives the board's width, as
// in the level tool; a longer later line is told as the tool tells a row of
// another length). Empty when the size is fine.
std::string levelMapSizeProblem(const std::vector<std::string>& lines);

// One row per line of the text, top row first. Each line loses its trailing
// blanks, is split at tabs (repeated tabs make no empty entry) and every entry
// is read as its leading decimal number, 0 when it has none ("x" reads as a
// candy). A blank line gives an empty row.
LevelRows readLevelMap(const std::string& fileText);

// The same for lines that were already cut and trimmed (as the file helpers
// return them).
LevelRows readLevelMapLines(const std::vector<std::string>& lines);
