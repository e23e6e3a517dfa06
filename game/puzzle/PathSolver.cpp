#include "puzzle/PathSolver.h"

#include "puzzle/FrontierCounter.h"

#include <algorithm>
#include <cstdlib>

PathSolver::PathSolver(const LevelGrid& grid) : grid_(grid), rows_(grid.rows()), cols_(grid.cols()) {
    // A frame of closed tiles around the grid spares every neighbour lookup a bounds test.
    stride_ = cols_ + 2;
    const size_t size = static_cast<size_t>((rows_ + 2) * stride_);
    open_.assign(size, 0);
    visited_.assign(size, 0);
    freeNeighbours_.assign(size, 0);
    seen_.assign(size, 0);
    discovered_.assign(size, 0);
    lowest_.assign(size, 0);
    lastInSubtree_.assign(size, 0);
    colourBalance_.assign(size, 0);
    fixedLinks_.assign(size, 0);
    chainParent_.assign(size, -1);  // -1: the tile is in no chain of fixed links
    chainSize_.assign(size, 1);
    touched_.reserve(size);
    frames_.reserve(size);
    offsets_[0] = -stride_;
    offsets_[1] = stride_;
    offsets_[2] = -1;
    offsets_[3] = 1;
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < cols_; ++c) open_[static_cast<size_t>(cellIndex({r, c}))] = grid.walkable({r, c}) ? 1 : 0;
    }
    start_ = cellIndex(grid.start());
    finish_ = cellIndex(grid.finish());
}

bool PathSolver::adjacent(int a, int b) const {
    const int d = std::abs(a - b);
    return d == 1 || d == stride_;
}

void PathSolver::resetSearch(int start, int finish, long long stepBudget) {
    start_ = start;
    finish_ = finish;
    budget_ = stepBudget;
    stopped_ = false;
    std::fill(visited_.begin(), visited_.end(), 0);
    path_.clear();
    remaining_ = 0;
    for (size_t cell = 0; cell < open_.size(); ++cell) {
        if (!open_[cell]) continue;
        ++remaining_;
        int count = 0;
        for (int offset : offsets_) count += open_[cell + static_cast<size_t>(offset)];
        freeNeighbours_[cell] = count;
    }
}

void PathSolver::enter(int cell) {
    visited_[cell] = 1;
    --remaining_;
    for (int offset : offsets_) --freeNeighbours_[cell + offset];
    path_.push_back(cell);
}

void PathSolver::leave(int cell) {
    path_.pop_back();
    for (int offset : offsets_) ++freeNeighbours_[cell + offset];
    ++remaining_;
    visited_[cell] = 0;
}

bool PathSolver::coloursAllowPath() const {
    // The path alternates the two colours of a chessboard. With n tiles, an even
    // n needs as many of each colour and ends of different colours; an odd n
    // needs both ends on the colour that has one tile more.
    int dark = 0;
    int light = 0;
    for (size_t cell = 0; cell < open_.size(); ++cell) {
        if (!open_[cell]) continue;
        const GridPos at = gridPos(static_cast<int>(cell));
        ((at.row + at.col) % 2 == 0 ? dark : light) += 1;
    }
    const GridPos s = gridPos(start_);
    const GridPos f = gridPos(finish_);
    const int startColour = (s.row + s.col) % 2;
    const int finishColour = (f.row + f.col) % 2;
    if ((dark + light) % 2 == 0) return dark == light && startColour != finishColour;
    const int majority = dark > light ? 0 : 1;
    return std::abs(dark - light) == 1 && startColour == majority && finishColour == majority;
}

bool PathSolver::rootDegreesAllowPath() const {
    for (size_t cell = 0; cell < open_.size(); ++cell) {
        if (!open_[cell] || visited_[cell]) continue;
        const int available = freeNeighbours_[cell] + (adjacent(static_cast<int>(cell), start_) ? 1 : 0);
        if (available < (static_cast<int>(cell) == finish_ ? 1 : 2)) return false;
    }
    return true;
}

bool PathSolver::linksAllowPath(int candidates[4], int& candidateCount) {
    // Depth-first search over the tiles left, rooted at the finish, finding the
    // tiles whose removal cuts the rest apart (Tarjan's low links).
    ++seenStamp_;
    if (seenStamp_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        seenStamp_ = 1;
    }
    int order = 0;
    int rootChildren = 0;
    frames_.clear();
    frames_.push_back({finish_, 0});
    seen_[finish_] = seenStamp_;
    discovered_[finish_] = lowest_[finish_] = order++;
    colourBalance_[finish_] = colourValue(finish_);
    // Every next step lies next to the head, so all have the same colour.
    const int nextColour = candidateCount > 0 ? colourValue(candidates[0]) : 0;
    while (!frames_.empty()) {
        Frame& top = frames_.back();
        if (top.direction < 4) {
            const int next = top.cell + offsets_[top.direction++];
            if (!isFree(next)) continue;
            if (seen_[next] != seenStamp_) {
                seen_[next] = seenStamp_;
                discovered_[next] = lowest_[next] = order++;
                colourBalance_[next] = colourValue(next);
                if (top.cell == finish_ && ++rootChildren > 1) return false;  // the finish itself cuts the rest
                frames_.push_back({next, 0});
            } else {
                lowest_[top.cell] = std::min(lowest_[top.cell], discovered_[next]);
            }
            continue;
        }
        const int cell = top.cell;
        lastInSubtree_[cell] = order - 1;
        frames_.pop_back();
        if (frames_.empty()) break;
        const int parent = frames_.back().cell;
        lowest_[parent] = std::min(lowest_[parent], lowest_[cell]);
        colourBalance_[parent] += colourBalance_[cell];
        if (parent == finish_ || lowest_[cell] < discovered_[parent]) continue;
        // `parent` is the only link between the subtree of `cell` and the
        // finish: the path must cover that subtree first, so it starts there,
        // and runs from the next step to `parent` through all of it. A path
        // from a to b alternates colours, so its tiles' balance is half the sum
        // of the two ends' colour values.
        if (2 * (colourBalance_[cell] + colourValue(parent)) != nextColour + colourValue(parent)) return false;
        int kept = 0;
        for (int i = 0; i < candidateCount; ++i) {
            const int d = discovered_[candidates[i]];
            if (seen_[candidates[i]] == seenStamp_ && d >= discovered_[cell] && d <= lastInSubtree_[cell]) {
                candidates[kept++] = candidates[i];
            }
        }
        candidateCount = kept;
        if (kept == 0) return false;
    }
    return order == remaining_;
}

int PathSolver::chainRoot(int cell) {
    while (chainParent_[cell] != cell) {
        chainParent_[cell] = chainParent_[chainParent_[cell]];
        cell = chainParent_[cell];
    }
    return cell;
}

bool PathSolver::fixedLinksAllowPath(int head) {
    // Tiles taking part get a chain of their own the first time they are
    // touched, and are cleared again at the end.
    touched_.clear();
    const auto touch = [this](int cell) {
        if (chainParent_[cell] == -1) {
            chainParent_[cell] = cell;
            chainSize_[cell] = 1;
            touched_.push_back(cell);
        }
    };
    const auto limit = [this, head](int cell) { return (cell == finish_ || cell == head) ? 1 : 2; };
    bool allowed = true;
    const auto fix = [&](int a, int direction) {
        const int b = a + offsets_[direction];
        const int back = direction ^ 1;  // offsets come in opposite pairs
        if (fixedLinks_[a] & (1 << direction)) return;
        touch(a);
        touch(b);
        fixedLinks_[a] |= static_cast<uint8_t>(1 << direction);
        fixedLinks_[b] |= static_cast<uint8_t>(1 << back);
        if (__builtin_popcount(fixedLinks_[a]) > limit(a) || __builtin_popcount(fixedLinks_[b]) > limit(b)) {
            allowed = false;
            return;
        }
        const int ra = chainRoot(a);
        const int rb = chainRoot(b);
        if (ra == rb) {  // a loop
            allowed = false;
            return;
        }
        chainParent_[ra] = rb;
        chainSize_[rb] += chainSize_[ra];
        // A chain from the head to the finish must take in every tile left.
        if (chainParent_[head] == -1 || chainParent_[finish_] == -1) return;
        const int headRoot = chainRoot(head);
        if (headRoot == chainRoot(finish_) && chainSize_[headRoot] < remaining_ + 1) allowed = false;
    };
    for (size_t at = 0; at < open_.size() && allowed; ++at) {
        const int cell = static_cast<int>(at);
        if (!isFree(cell)) continue;
        const int needed = cell == finish_ ? 1 : 2;
        int ways = 0;
        for (int offset : offsets_) {
            const int next = cell + offset;
            ways += (isFree(next) || next == head) ? 1 : 0;
        }
        if (ways != needed) continue;
        for (int direction = 0; direction < 4 && allowed; ++direction) {
            const int next = cell + offsets_[direction];
            if (isFree(next) || next == head) fix(cell, direction);
        }
    }
    for (int cell : touched_) {
        fixedLinks_[cell] = 0;
        chainParent_[cell] = -1;
    }
    return allowed;
}

void PathSolver::recordCompletePath(int head) {
    if (head != finish_) return;
    if (result_.solutions == 0) {
        result_.path.clear();
        for (int cell : path_) result_.path.push_back(gridPos(cell));
    }
    if (++result_.solutions >= cap_) stopped_ = true;
}

void PathSolver::extend(int head, int previous) {
    if (stopped_) return;
    if (++result_.nodes > budget_) {
        result_.complete = false;
        stopped_ = true;
        return;
    }
    if (remaining_ == 0) {
        recordCompletePath(head);
        return;
    }
    if (head == finish_) return;

    // Only the neighbours of the previous head lost a free neighbour in this
    // step (a square grid has no triangles, so none of them touches the head).
    if (previous >= 0) {
        for (int offset : offsets_) {
            const int cell = previous + offset;
            if (isFree(cell) && freeNeighbours_[cell] < (cell == finish_ ? 1 : 2)) return;
        }
    }

    int candidates[4];
    int candidateCount = 0;
    int forced = -1;
    for (int offset : offsets_) {
        const int cell = head + offset;
        if (!isFree(cell)) continue;
        if (cell == finish_ && remaining_ > 1) continue;  // entering the girl early loses
        if (cell != finish_ && freeNeighbours_[cell] == 1) {
            // Left behind, this tile would keep a single free neighbour.
            if (forced >= 0) return;
            forced = cell;
        }
        candidates[candidateCount++] = cell;
    }
    if (forced >= 0) {
        candidates[0] = forced;
        candidateCount = 1;
    }
    if (candidateCount == 0) return;
    if (!linksAllowPath(candidates, candidateCount) || !fixedLinksAllowPath(head)) return;
    // Tiles with the fewest ways out first: a solution turns up sooner. Ties
    // go a different way in every restart.
    int keys[4];
    for (int i = 0; i < candidateCount; ++i) {
        const uint32_t mix = static_cast<uint32_t>(candidates[i]) * 2654435761u ^ tieBreak_;
        keys[i] = freeNeighbours_[candidates[i]] * 16 + (tieBreak_ == 0 ? 0 : static_cast<int>((mix >> 13) & 15));
    }
    for (int i = 1; i < candidateCount; ++i) {
        for (int j = i; j > 0 && keys[j] < keys[j - 1]; --j) {
            std::swap(candidates[j], candidates[j - 1]);
            std::swap(keys[j], keys[j - 1]);
        }
    }
    for (int i = 0; i < candidateCount && !stopped_; ++i) {
        enter(candidates[i]);
        extend(candidates[i], head);
        leave(candidates[i]);
    }
}

std::vector<GridPos> PathSolver::solve() {
    // The row-by-row sweep settles any board in about the same short time,
    // where trying paths can take very long to rule the last ones out.
    return findWinningPath(grid_);
}

SearchResult PathSolver::searchOnce(int from, int to, long long cap, long long stepBudget) {
    result_ = SearchResult{};
    cap_ = cap;
    resetSearch(from, to, stepBudget);
    if (cap <= 0 || !coloursAllowPath()) return result_;
    enter(start_);
    if (rootDegreesAllowPath()) extend(start_, -1);
    leave(start_);
    return result_;
}

SearchResult PathSolver::count(long long cap, long long stepBudget) {
    // A search that set off badly can wander for a very long time, and which
    // end it starts from makes all the difference. So both ends take turns
    // with growing step budgets until one search runs to its end.
    const int boyEnd = start_;
    const int girlEnd = finish_;
    long long spent = 0;
    SearchResult outcome;
    uint32_t restart = 0;
    for (long long round = 4096;; round *= 2) {
        for (int reversed = 0; reversed < 2; ++reversed) {
            const long long budget = std::min(round, stepBudget - spent);
            tieBreak_ = restart++ < 2 ? 0 : restart * 0x9e3779b9u;
            outcome = searchOnce(reversed ? girlEnd : boyEnd, reversed ? boyEnd : girlEnd, cap, budget);
            spent += std::min(outcome.nodes, budget);
            if (outcome.complete || spent >= stepBudget) {
                start_ = boyEnd;
                finish_ = girlEnd;
                if (reversed) std::reverse(outcome.path.begin(), outcome.path.end());
                outcome.nodes = spent;
                tieBreak_ = 0;
                return outcome;
            }
        }
    }
}
