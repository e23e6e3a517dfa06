#pragma once
// A solver that plays a board the way a person does: it draws the path from
// the start, one step at a time, and at every step works out which
// neighbours of the head can still lead to a win with a set of deductions
// that grows from the obvious to the laborious. It sees only what the player
// sees: in Dark the tiles the head has passed next to (and the start and the
// finish), in Trap every tile as a candy, with the notice's number at every
// head of the path so far; a fake candy is known only when those numbers and
// the board settle it, and a candy no notice has spoken of is taken for real
// until that leads nowhere.
//
// The deductions, by grade (each grade uses the ones below it too):
//  1 follow the head: step where the head has one free neighbour, and never
//    into the finish before the last tile;
//  2 forced tiles: a tile with only two usable neighbours (the head counted)
//    must be passed through them, so a neighbour of the head with two usable
//    neighbours must be taken now, and a tile left with fewer is a dead end;
//  3 no loop and no early finish: links that such tiles force are joined into
//    chains; a link that would close a loop, join the head to the finish
//    before every tile is on the way, or give a tile a third link is
//    impossible, which can force further links;
//  4 keep the board connected: a step after which some tile can no longer be
//    reached (or the colours of a chessboard no longer fit the rest) is out;
//  5 one step of look-ahead: a step whose forced consequences run into a dead
//    end is out.
// Beyond that the player has to guess.
#include <cstdint>
#include <vector>

#include "puzzle/LevelGrid.h"
#include "puzzle/PuzzleMode.h"

constexpr int followHeadGrade = 1;
constexpr int forcedTilesGrade = 2;
constexpr int noLoopGrade = 3;
constexpr int connectedGrade = 4;
constexpr int lookAheadGrade = 5;
constexpr int guessGrade = 6;

class PersonSolver {
public:
    // The grid must be valid; in Trap levels its blocked tiles are the fakes.
    PersonSolver(const LevelGrid& grid, PuzzleMode mode);

    // Starts over with the path holding only the start.
    void restart();
    // The path as it stands; each step must be a free neighbour of the head.
    void step(GridPos to);
    void undo();
    const std::vector<GridPos>& path() const { return pathPositions_; }
    GridPos head() const { return pathPositions_.back(); }
    // The head is on the finish with every tile on the path.
    bool won() const;
    // The head is on the finish (won or lost), or off the real tiles (a fake).
    bool over() const;

    // The neighbours of the head that the deductions up to `grade` (1 to 5)
    // leave open, in a fixed order. Empty when they prove the path lost.
    std::vector<GridPos> ways(int grade);

    // Whether the player, with what the board and the notices have shown,
    // knows that the tile is a fake candy (Trap) or a brick (Dark).
    bool knownBlocked(GridPos at);

private:
    enum class Seen : uint8_t { Blocked, Tile, Unknown };

    void ensureLearnt();
    void learnTrap();
    int capacity(int c) const;
    bool linkPossible(int c, int direction);
    int cell(GridPos at) const { return at.row * cols_ + at.col; }
    GridPos pos(int c) const { return {c / cols_, c % cols_}; }
    bool isFree(int c) const { return !onPath_[static_cast<size_t>(c)] && seen_[static_cast<size_t>(c)] != Seen::Blocked; }
    int neighbour(int c, int direction) const { return neighbours_[static_cast<size_t>(c * 4 + direction)]; }
    int usableNeighbours(int c) const;

    bool waysFromHead(std::vector<int>& out) const;
    bool forcedTiles(std::vector<int>& ways) const;
    bool chains(std::vector<int>& ways);
    int chainOf(int c);
    bool fixLink(int c, int direction);
    bool connectedAfter(int next) const;
    bool survivesLookAhead(int next);
    std::vector<int> waysAt(int grade);
    std::vector<int> waysAsSeen(int grade);

    LevelGrid grid_;
    PuzzleMode mode_;
    int rows_ = 0;
    int cols_ = 0;
    int start_ = 0;
    int finish_ = 0;
    int tiles_ = 0;
    std::vector<int> neighbours_;  // four per tile (up, down, left, right), -1 off the board
    std::vector<uint8_t> real_;    // the truth: a tile the path must visit
    std::vector<uint8_t> onPath_;
    std::vector<int> pathCells_;
    std::vector<GridPos> pathPositions_;
    std::vector<Seen> seen_;       // what the player knows, for the current path
    bool learnt_ = false;
    bool frozen_ = false;          // trying steps in the head: nothing new is seen
    bool takeUnseenForReal_ = true;  // Trap: a candy no notice spoke of counts as real
    int requiredLeft_ = 0;         // known tiles still to visit, the finish included
    bool anyUnknown_ = false;

    // Chain bookkeeping of grade 3, kept to avoid allocations per step.
    std::vector<uint8_t> fixedMask_;
    std::vector<uint8_t> deadMask_;
    std::vector<int> chainRoot_;
    std::vector<int> chainRequired_;
};
