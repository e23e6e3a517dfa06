#include "puzzle/PersonSolver.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int directions = 4;
constexpr int opposite[directions] = {1, 0, 3, 2};

int popcount(uint8_t mask) { return std::popcount(static_cast<unsigned>(mask)); }

// +1 for a dark tile of a chessboard, -1 for a light one: a path alternates them.
int colour(GridPos at) { return (at.row + at.col) % 2 == 0 ? 1 : -1; }

}  // namespace

PersonSolver::PersonSolver(const LevelGrid& grid, PuzzleMode mode)
    : grid_(grid), mode_(mode), rows_(grid.rows()), cols_(grid.cols()) {
    const size_t cells = static_cast<size_t>(rows_ * cols_);
    neighbours_.assign(cells * directions, -1);
    real_.assign(cells, 0);
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < cols_; ++c) {
            const int at = r * cols_ + c;
            const GridPos next[directions] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
            for (int d = 0; d < directions; ++d) {
                if (grid.inside(next[d])) neighbours_[static_cast<size_t>(at * directions + d)] = cell(next[d]);
            }
            real_[static_cast<size_t>(at)] = grid.walkable({r, c}) ? 1 : 0;
        }
    }
    start_ = cell(grid.start());
    finish_ = cell(grid.finish());
    tiles_ = grid.tileCount();
    fixedMask_.assign(cells, 0);
    deadMask_.assign(cells, 0);
    chainRoot_.assign(cells, 0);
    chainRequired_.assign(cells, 0);
    restart();
}

void PersonSolver::restart() {
    onPath_.assign(real_.size(), 0);
    pathCells_.clear();
    pathPositions_.clear();
    onPath_[static_cast<size_t>(start_)] = 1;
    pathCells_.push_back(start_);
    pathPositions_.push_back(grid_.start());
    learnt_ = false;
}

void PersonSolver::step(GridPos to) {
    const int c = cell(to);
    onPath_[static_cast<size_t>(c)] = 1;
    pathCells_.push_back(c);
    pathPositions_.push_back(to);
    if (!frozen_) learnt_ = false;
}

void PersonSolver::undo() {
    if (pathCells_.size() <= 1) return;
    onPath_[static_cast<size_t>(pathCells_.back())] = 0;
    pathCells_.pop_back();
    pathPositions_.pop_back();
    if (!frozen_) learnt_ = false;
}

bool PersonSolver::won() const {
    return pathCells_.back() == finish_ && static_cast<int>(pathCells_.size()) == tiles_;
}

bool PersonSolver::over() const {
    return pathCells_.back() == finish_ || !real_[static_cast<size_t>(pathCells_.back())];
}

bool PersonSolver::knownBlocked(GridPos at) {
    ensureLearnt();
    return seen_[static_cast<size_t>(cell(at))] == Seen::Blocked;
}

std::vector<GridPos> PersonSolver::ways(int grade) {
    std::vector<GridPos> out;
    if (over()) return out;
    for (int c : waysAt(grade)) out.push_back(pos(c));
    return out;
}

// What the player knows: everything in Arcade and Time; in Dark what has
// been in sight; in Trap what the notices and the board settle.
void PersonSolver::ensureLearnt() {
    if (!learnt_) {
        const size_t cells = real_.size();
        seen_.assign(cells, Seen::Unknown);
        if (mode_ == PuzzleMode::Trap) {
            learnTrap();
        } else {
            for (size_t c = 0; c < cells; ++c) {
                bool inSight = mode_ != PuzzleMode::Dark || static_cast<int>(c) == start_ ||
                               static_cast<int>(c) == finish_ || onPath_[c];
                for (int d = 0; d < directions && !inSight; ++d) {
                    const int n = neighbour(static_cast<int>(c), d);
                    inSight = n >= 0 && onPath_[static_cast<size_t>(n)];
                }
                if (inSight) seen_[c] = real_[c] ? Seen::Tile : Seen::Blocked;
            }
        }
        learnt_ = true;
    }
    requiredLeft_ = 0;
    anyUnknown_ = false;
    for (size_t c = 0; c < seen_.size(); ++c) {
        if (seen_[c] == Seen::Tile && !onPath_[c]) ++requiredLeft_;
        if (seen_[c] == Seen::Unknown && !onPath_[c]) anyUnknown_ = true;
    }
}

// Every tile looks like a candy. The tiles of the path are real (a fake would
// have lost), the finish is the girl, and a candy the path has not yet come
// near is taken for real, as a player does: this can mislead, which is what
// makes an unfair Trap level. Each head of the path so far showed how many of
// its neighbours not yet on the path then were real; where those numbers
// leave no doubt, and where a tile could not be passed through if it were
// real, the player knows.
void PersonSolver::learnTrap() {
    struct Notice {
        int cells[directions];
        int count = 0;
        int real = 0;
    };
    std::vector<int> order(real_.size(), -1);
    for (size_t i = 0; i < pathCells_.size(); ++i) order[static_cast<size_t>(pathCells_[i])] = static_cast<int>(i);
    std::vector<Notice> notices;
    for (size_t i = 0; i < pathCells_.size(); ++i) {
        const int at = pathCells_[i];
        if (at == finish_ || !real_[static_cast<size_t>(at)]) continue;
        Notice notice;
        for (int d = 0; d < directions; ++d) {
            const int n = neighbour(at, d);
            if (n < 0 || (order[static_cast<size_t>(n)] >= 0 && order[static_cast<size_t>(n)] <= static_cast<int>(i))) {
                continue;
            }
            notice.cells[notice.count++] = n;
            notice.real += real_[static_cast<size_t>(n)];
        }
        notices.push_back(notice);
    }
    // A candy that no notice has spoken of looks like any other: the player
    // takes it for real. Only those next to a head of the path are in doubt.
    std::vector<uint8_t> inDoubt(real_.size(), 0);
    for (const Notice& notice : notices) {
        for (int k = 0; k < notice.count; ++k) inDoubt[static_cast<size_t>(notice.cells[k])] = 1;
    }
    for (size_t c = 0; c < seen_.size(); ++c) {
        if ((!inDoubt[c] && takeUnseenForReal_) || onPath_[c]) seen_[c] = Seen::Tile;
    }
    seen_[static_cast<size_t>(finish_)] = Seen::Tile;
    for (int c : pathCells_) {
        if (!real_[static_cast<size_t>(c)]) seen_[static_cast<size_t>(c)] = Seen::Blocked;
    }
    const int head = pathCells_.back();
    for (bool changed = true; changed;) {
        changed = false;
        for (const Notice& notice : notices) {
            int knownReal = 0;
            int unknown = 0;
            for (int k = 0; k < notice.count; ++k) {
                const Seen s = seen_[static_cast<size_t>(notice.cells[k])];
                knownReal += s == Seen::Tile ? 1 : 0;
                unknown += s == Seen::Unknown ? 1 : 0;
            }
            if (unknown == 0) continue;
            const int realLeft = notice.real - knownReal;
            if (realLeft != 0 && realLeft != unknown) continue;
            for (int k = 0; k < notice.count; ++k) {
                Seen& s = seen_[static_cast<size_t>(notice.cells[k])];
                if (s == Seen::Unknown) s = realLeft == 0 ? Seen::Blocked : Seen::Tile;
            }
            changed = true;
        }
        // A real candy needs a way in and a way out.
        for (size_t c = 0; c < seen_.size(); ++c) {
            if (seen_[c] != Seen::Unknown || onPath_[c]) continue;
            int usable = 0;
            for (int d = 0; d < directions; ++d) {
                const int n = neighbour(static_cast<int>(c), d);
                usable += n >= 0 && (isFree(n) || n == head) ? 1 : 0;
            }
            if (usable < 2) {
                seen_[c] = Seen::Blocked;
                changed = true;
            }
        }
    }
}

int PersonSolver::usableNeighbours(int c) const {
    const int head = pathCells_.back();
    int usable = 0;
    for (int d = 0; d < directions; ++d) {
        const int n = neighbour(c, d);
        usable += n >= 0 && (isFree(n) || n == head) ? 1 : 0;
    }
    return usable;
}

bool PersonSolver::waysFromHead(std::vector<int>& out) const {
    const int head = pathCells_.back();
    if (head == finish_) return false;
    for (int d = 0; d < directions; ++d) {
        const int n = neighbour(head, d);
        if (n < 0 || !isFree(n)) continue;
        if (n == finish_ && requiredLeft_ > 1) continue;  // the girl only after every candy
        out.push_back(n);
    }
    return !out.empty();
}

bool PersonSolver::forcedTiles(std::vector<int>& ways) const {
    const int head = pathCells_.back();
    for (size_t c = 0; c < seen_.size(); ++c) {
        if (seen_[c] != Seen::Tile || onPath_[c]) continue;
        const int need = static_cast<int>(c) == finish_ ? 1 : 2;
        if (usableNeighbours(static_cast<int>(c)) < need) return false;  // a dead end already
    }
    int forced = -1;
    for (int d = 0; d < directions; ++d) {
        const int n = neighbour(head, d);
        if (n < 0 || !isFree(n) || seen_[static_cast<size_t>(n)] != Seen::Tile) continue;
        if (n == finish_) {
            if (usableNeighbours(n) == 1 && requiredLeft_ > 1) return false;
            continue;
        }
        if (usableNeighbours(n) > 2) continue;
        if (forced >= 0) return false;  // two tiles that both need the head now
        forced = n;
    }
    if (forced < 0) return true;
    const bool open = std::find(ways.begin(), ways.end(), forced) != ways.end();
    ways.assign(open ? 1 : 0, forced);
    return open;
}

int PersonSolver::chainOf(int c) {
    while (chainRoot_[static_cast<size_t>(c)] != c) {
        const int up = chainRoot_[static_cast<size_t>(c)];
        chainRoot_[static_cast<size_t>(c)] = chainRoot_[static_cast<size_t>(up)];
        c = up;
    }
    return c;
}

int PersonSolver::capacity(int c) const {
    return c == pathCells_.back() || c == finish_ ? 1 : 2;
}

bool PersonSolver::linkPossible(int c, int d) {
    const int n = neighbour(c, d);
    const int head = pathCells_.back();
    if (n < 0 || (!isFree(n) && n != head) || (deadMask_[static_cast<size_t>(c)] & (1u << d))) return false;
    if (fixedMask_[static_cast<size_t>(c)] & (1u << d)) return true;
    if (popcount(fixedMask_[static_cast<size_t>(c)]) >= capacity(c)) return false;
    if (popcount(fixedMask_[static_cast<size_t>(n)]) >= capacity(n)) return false;
    const int a = chainOf(c);
    const int b = chainOf(n);
    if (a == b) return false;  // a loop
    const int headChain = chainOf(head);
    const int finishChain = chainOf(finish_);
    const bool joinsEnds = (a == headChain && b == finishChain) || (a == finishChain && b == headChain);
    if (joinsEnds && chainRequired_[static_cast<size_t>(a)] + chainRequired_[static_cast<size_t>(b)] < requiredLeft_) {
        return false;  // the girl before every candy
    }
    return true;
}

bool PersonSolver::fixLink(int c, int d) {
    const int n = neighbour(c, d);
    fixedMask_[static_cast<size_t>(c)] |= static_cast<uint8_t>(1u << d);
    fixedMask_[static_cast<size_t>(n)] |= static_cast<uint8_t>(1u << opposite[d]);
    if (popcount(fixedMask_[static_cast<size_t>(c)]) > capacity(c)) return false;
    if (popcount(fixedMask_[static_cast<size_t>(n)]) > capacity(n)) return false;
    const int a = chainOf(c);
    const int b = chainOf(n);
    if (a == b) return false;
    chainRoot_[static_cast<size_t>(a)] = b;
    chainRequired_[static_cast<size_t>(b)] += chainRequired_[static_cast<size_t>(a)];
    if (chainOf(pathCells_.back()) == chainOf(finish_) && chainRequired_[static_cast<size_t>(b)] < requiredLeft_) {
        return false;
    }
    return true;
}

bool PersonSolver::chains(std::vector<int>& ways) {
    const int head = pathCells_.back();
    std::vector<int> members;  // the tiles that must be linked: the known tiles left and the head
    for (size_t c = 0; c < seen_.size(); ++c) {
        fixedMask_[c] = 0;
        deadMask_[c] = 0;
        chainRoot_[c] = static_cast<int>(c);
        const bool required = seen_[c] == Seen::Tile && !onPath_[c];
        chainRequired_[c] = required ? 1 : 0;
        if (required || static_cast<int>(c) == head) members.push_back(static_cast<int>(c));
    }
    for (bool changed = true; changed;) {
        changed = false;
        for (int c : members) {
            uint8_t possible = 0;
            for (int d = 0; d < directions; ++d) {
                if (linkPossible(c, d)) {
                    possible |= static_cast<uint8_t>(1u << d);
                } else if (const int n = neighbour(c, d); n >= 0 && !(deadMask_[static_cast<size_t>(c)] & (1u << d))) {
                    // Whatever rules a link out stays true as the chains grow.
                    deadMask_[static_cast<size_t>(c)] |= static_cast<uint8_t>(1u << d);
                    deadMask_[static_cast<size_t>(n)] |= static_cast<uint8_t>(1u << opposite[d]);
                }
            }
            const int count = popcount(possible);
            if (count < capacity(c)) return false;
            if (count > capacity(c) || possible == fixedMask_[static_cast<size_t>(c)]) continue;
            for (int d = 0; d < directions; ++d) {
                if (!(possible & (1u << d)) || (fixedMask_[static_cast<size_t>(c)] & (1u << d))) continue;
                if (!fixLink(c, d)) return false;
            }
            changed = true;
        }
    }
    std::vector<int> kept;
    for (int d = 0; d < directions; ++d) {
        const int n = neighbour(head, d);
        if (n < 0 || !linkPossible(head, d)) continue;
        if (std::find(ways.begin(), ways.end(), n) != ways.end()) kept.push_back(n);
    }
    ways = kept;
    return !ways.empty();
}

bool PersonSolver::connectedAfter(int next) const {
    // Every known tile left must be reachable from the new head without
    // passing through the finish, which ends the path.
    std::vector<uint8_t> reached(seen_.size(), 0);
    std::vector<int> stack{next};
    reached[static_cast<size_t>(next)] = 1;
    int requiredReached = 0;
    int balance = 0;
    while (!stack.empty()) {
        const int c = stack.back();
        stack.pop_back();
        for (int d = 0; d < directions; ++d) {
            const int n = neighbour(c, d);
            if (n < 0 || reached[static_cast<size_t>(n)] || !isFree(n)) continue;
            reached[static_cast<size_t>(n)] = 1;
            if (seen_[static_cast<size_t>(n)] == Seen::Tile) {
                ++requiredReached;
                balance += colour(pos(n));
            }
            if (n != finish_) stack.push_back(n);
        }
    }
    const bool nextRequired = seen_[static_cast<size_t>(next)] == Seen::Tile;
    if (requiredReached != requiredLeft_ - (nextRequired ? 1 : 0)) return false;
    // The colours cannot be counted on a board not fully seen, nor where any
    // candy may be a fake.
    if (anyUnknown_ || mode_ == PuzzleMode::Trap) return true;
    // From the new head to the finish the path alternates the colours.
    const int tilesLeft = requiredReached + 1;
    balance += colour(pos(next));
    const bool sameColour = colour(pos(next)) == colour(pos(finish_));
    if (sameColour) return tilesLeft % 2 == 1 && balance == colour(pos(next));
    return tilesLeft % 2 == 0 && balance == 0;
}

bool PersonSolver::survivesLookAhead(int next) {
    // Try the step in the head: follow what it forces, with what is known now.
    const bool wasFrozen = frozen_;
    frozen_ = true;
    step(pos(next));
    size_t taken = 1;
    bool survives = true;
    while (true) {
        ensureLearnt();
        if (pathCells_.back() == finish_) {
            survives = requiredLeft_ == 0;
            break;
        }
        const std::vector<int> forced = waysAt(connectedGrade);
        if (forced.empty()) {
            survives = false;
            break;
        }
        if (forced.size() > 1) break;
        step(pos(forced.front()));
        ++taken;
    }
    for (; taken > 0; --taken) undo();
    frozen_ = wasFrozen;
    ensureLearnt();
    return survives;
}

std::vector<int> PersonSolver::waysAt(int grade) {
    std::vector<int> ways = waysAsSeen(grade);
    if (!ways.empty() || mode_ != PuzzleMode::Trap || frozen_ || !takeUnseenForReal_) return ways;
    // Taking every candy not yet met for real has led nowhere: one of them
    // must be a fake, so the player doubts them all and thinks again.
    takeUnseenForReal_ = false;
    learnt_ = false;
    ways = waysAsSeen(grade);
    takeUnseenForReal_ = true;
    learnt_ = false;
    return ways;
}

std::vector<int> PersonSolver::waysAsSeen(int grade) {
    ensureLearnt();
    std::vector<int> ways;
    if (!waysFromHead(ways)) return {};
    if (grade >= forcedTilesGrade && !forcedTiles(ways)) return {};
    if (grade >= noLoopGrade && !chains(ways)) return {};
    if (grade >= connectedGrade) {
        std::vector<int> kept;
        for (int next : ways) {
            if (connectedAfter(next)) kept.push_back(next);
        }
        ways = kept;
    }
    if (grade >= lookAheadGrade && ways.size() > 1) {
        std::vector<int> kept;
        for (int next : ways) {
            if (survivesLookAhead(next)) kept.push_back(next);
        }
        ways = kept;
    }
    return ways;
}
