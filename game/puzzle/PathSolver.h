#pragma once
// Finds and counts the winning paths of a level: from the start through every
// candy tile exactly once and then into the finish, in orthogonal steps, never
// onto a brick or a fake candy. A path that enters the finish early, or whose
// head is left without a free neighbour, loses in the game, so it is no
// solution here either; a complete path never does either.
//
// solve() reads a path back from the row-by-row sweep (FrontierCounter.h),
// which settles any board quickly. count() tries paths the way a player
// would, and how many steps it takes is the level's difficulty figure:
// depth-first search from either end in turn, restarted with growing step
// budgets and a new order of equally good steps, so one unlucky start cannot
// hold the answer up for long. It prunes: the grid colouring must allow the path at
// all; every tile still to visit must keep two free neighbours (the finish
// one); a neighbour of the head left with a single other free neighbour must
// be taken next; the tiles still to visit must stay connected without the
// head; and where one of them is the only link between two parts of the rest,
// the path has to start in the part away from the finish, so the next step
// must go there (and three parts, or two such links in disjoint parts, are a
// dead end); the part away from the finish must then also fit the colouring,
// as it is crossed from the next step to that link. Finally a tile with only
// two ways in and out fixes both of its links: no tile may get three fixed
// links (the finish and the head two), and fixed links may close no loop nor
// join the head to the finish before every tile is on the way.
#include <cstdint>
#include <limits>
#include <vector>

#include "puzzle/LevelGrid.h"

struct SearchResult {
    long long solutions = 0;     // stops growing at the cap
    long long nodes = 0;         // search steps taken: a measure of how much the level makes one think
    bool complete = true;        // false when the step budget ran out before the search ended
    std::vector<GridPos> path;   // the first solution found, start first
};

class PathSolver {
public:
    static constexpr long long unlimited = std::numeric_limits<long long>::max();

    // The grid must be valid (LevelGrid::valid).
    explicit PathSolver(const LevelGrid& grid);

    // One solution, or an empty list when there is none.
    std::vector<GridPos> solve();

    // The number of solutions, counting no further than `cap`, by trying
    // paths; `nodes` tells how much trying the level takes. For the bare number
    // countWinningPaths (FrontierCounter.h) is much faster on open boards.
    SearchResult count(long long cap, long long stepBudget = unlimited);

private:
    // +1 for a dark tile of the chessboard colouring, -1 for a light one.
    int colourValue(int cell) const { return ((cell / stride_ + cell % stride_) % 2 == 0) ? 1 : -1; }
    int cellIndex(GridPos at) const { return (at.row + 1) * stride_ + at.col + 1; }
    GridPos gridPos(int cell) const { return {cell / stride_ - 1, cell % stride_ - 1}; }
    bool adjacent(int a, int b) const;
    bool isFree(int cell) const { return open_[cell] && !visited_[cell]; }

    SearchResult searchOnce(int from, int to, long long cap, long long stepBudget);
    void resetSearch(int start, int finish, long long stepBudget);
    void enter(int cell);
    void leave(int cell);
    bool coloursAllowPath() const;
    bool rootDegreesAllowPath() const;
    bool linksAllowPath(int candidates[4], int& candidateCount);
    bool fixedLinksAllowPath(int head);
    int chainRoot(int cell);
    void extend(int head, int previous);
    void recordCompletePath(int head);

    LevelGrid grid_;
    int stride_ = 0;
    int rows_ = 0;
    int cols_ = 0;
    int offsets_[4] = {};
    std::vector<uint8_t> open_;
    std::vector<uint8_t> visited_;
    std::vector<int> freeNeighbours_;  // per tile: neighbours that are walkable and not yet visited
    std::vector<uint32_t> seen_;
    std::vector<int> discovered_;  // depth-first order of the tiles left, from the finish
    std::vector<int> lowest_;      // lowest order reachable from a tile's subtree by one back link
    std::vector<int> lastInSubtree_;
    std::vector<int> colourBalance_;  // per subtree: dark tiles minus light tiles
    struct Frame {
        int cell;
        int direction;
    };
    std::vector<Frame> frames_;
    std::vector<uint8_t> fixedLinks_;  // per tile: directions whose link every solution uses
    std::vector<int> chainParent_;     // fixed links joined into chains (union-find)
    std::vector<int> chainSize_;
    std::vector<int> touched_;
    uint32_t seenStamp_ = 0;
    std::vector<int> path_;
    int start_ = 0;
    int finish_ = 0;
    int remaining_ = 0;

    uint32_t tieBreak_ = 0;  // 0: plain order; otherwise mixes up equally good steps
    long long cap_ = 1;
    long long budget_ = unlimited;
    bool stopped_ = false;
    SearchResult result_;
};
