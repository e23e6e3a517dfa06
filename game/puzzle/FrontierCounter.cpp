#include "puzzle/FrontierCounter.h"

#include <utility>
#include <vector>

namespace {

// The border holds cols + 1 links, two bits each: position c is the link from
// the left into the tile being looked at, c + 1 the link from above; the others
// are links down out of the tiles of the border. A link is empty, the left or
// right end of a piece whose ends are both still open (paired like brackets),
// or the open end of a piece that starts at the boy or the girl.
enum Link : uint64_t { None = 0, Opening = 1, Closing = 2, FromEnd = 3 };

using Border = uint64_t;

// Borders and their counts of ways, in an open-addressing table: the count
// runs through hundreds of thousands of borders per tile on wide boards, and a
// flat table keeps that within a few milliseconds.
class Ways {
public:
    // No real border has every bit set: that would need more than two ends.
    static constexpr Border unused = ~Border{0};

    struct Entry {
        Border border = unused;
        uint64_t count = 0;
    };

    Ways() : entries_(64) {}

    void clear() {
        if (used_ == 0) return;
        for (Entry& entry : entries_) entry = Entry{};
        used_ = 0;
    }
    uint64_t& operator[](Border border) {
        if (2 * (used_ + 1) > entries_.size()) grow();
        Entry& entry = find(border);
        if (entry.border == unused) {
            entry.border = border;
            ++used_;
        }
        return entry.count;
    }
    size_t size() const { return used_; }
    template <class Visit>
    void forEach(Visit visit) const {
        for (const Entry& entry : entries_) {
            if (entry.border != unused) visit(entry.border, entry.count);
        }
    }
    void swap(Ways& other) {
        entries_.swap(other.entries_);
        std::swap(used_, other.used_);
    }

private:
    Entry& find(Border border) {
        const size_t mask = entries_.size() - 1;
        size_t at = static_cast<size_t>((border * 0x9e3779b97f4a7c15ULL) >> 20) & mask;
        while (entries_[at].border != unused && entries_[at].border != border) at = (at + 1) & mask;
        return entries_[at];
    }
    void grow() {
        std::vector<Entry> old(entries_.size() * 2);
        old.swap(entries_);
        for (const Entry& entry : old) {
            if (entry.border != unused) find(entry.border) = entry;
        }
    }

    std::vector<Entry> entries_;
    size_t used_ = 0;
};

Link linkAt(Border border, int position) {
    return static_cast<Link>((border >> (2 * position)) & 3);
}

Border withLink(Border border, int position, Link link) {
    return (border & ~(Border{3} << (2 * position))) | (Border{link} << (2 * position));
}

// The position of the other end of the bracket piece whose end is at `position`.
int partner(Border border, int position) {
    const Link link = linkAt(border, position);
    const int step = link == Opening ? 1 : -1;
    int depth = 0;
    for (int at = position;; at += step) {
        const Link here = linkAt(border, at);
        if (here == Opening) depth += step;
        if (here == Closing) depth -= step;
        if (depth == 0) return at;
    }
}

uint64_t addCapped(uint64_t a, uint64_t b, uint64_t cap) {
    return (a >= cap || b >= cap - a) ? cap : a + b;
}

// What the sweep needs to know about one tile.
struct Tile {
    int col = 0;
    bool walkable = false;
    bool isEnd = false;  // the start or the finish
    bool canDown = false;
    bool canRight = false;
    bool lastTile = false;  // no walkable tile follows in reading order
};

Tile tileAt(const LevelGrid& grid, int index, int lastWalkable) {
    const int r = index / grid.cols();
    const int c = index % grid.cols();
    Tile tile;
    tile.col = c;
    tile.walkable = grid.walkable({r, c});
    tile.isEnd = GridPos{r, c} == grid.start() || GridPos{r, c} == grid.finish();
    tile.canDown = grid.walkable({r + 1, c});
    tile.canRight = grid.walkable({r, c + 1});
    tile.lastTile = index == lastWalkable;
    return tile;
}

int lastWalkableIndex(const LevelGrid& grid) {
    int last = -1;
    for (int i = 0; i < grid.rows() * grid.cols(); ++i) {
        if (grid.walkable({i / grid.cols(), i % grid.cols()})) last = i;
    }
    return last;
}

// Passes every border that the path can leave behind `tile`, coming from
// `border`, to next(); calls finished() when the path is complete on it.
template <class Next, class Finished>
void advance(const Tile& tile, Border border, Next&& next, Finished&& finished) {
    const int c = tile.col;
    const Link left = linkAt(border, c);
    const Link up = linkAt(border, c + 1);
    const Border cleared = withLink(withLink(border, c, None), c + 1, None);
    const auto place = [&](Link down, Link right) {
        if ((down != None && !tile.canDown) || (right != None && !tile.canRight)) return;
        next(withLink(withLink(cleared, c, down), c + 1, right));
    };
    // The boy meets the girl: a win when nothing else is left.
    const auto finishPath = [&]() {
        if (cleared == 0 && tile.lastTile) finished();
    };
    if (!tile.walkable) {
        if (left == None && up == None) next(border);
        return;
    }
    const int linked = (left != None ? 1 : 0) + (up != None ? 1 : 0);
    if (tile.isEnd) {
        // One link only: the path starts or ends here.
        if (linked == 0) {
            place(FromEnd, None);
            place(None, FromEnd);
        } else if (linked == 1) {
            const int position = left != None ? c : c + 1;
            const Link link = left != None ? left : up;
            if (link == FromEnd) {
                finishPath();
            } else {
                next(withLink(cleared, partner(border, position), FromEnd));
            }
        }
        return;
    }
    // A candy tile: two links, one in and one out.
    if (linked == 0) {
        place(Opening, Closing);
    } else if (linked == 1) {
        const Link link = left != None ? left : up;
        place(link, None);
        place(None, link);
    } else if (left == FromEnd && up == FromEnd) {
        finishPath();
    } else if (left == FromEnd || up == FromEnd) {
        const int other = left == FromEnd ? c + 1 : c;
        next(withLink(cleared, partner(border, other), FromEnd));
    } else if (left == Opening && up == Closing) {
        // The two ends of one piece: that would close a loop.
    } else if (left == Closing && up == Opening) {
        next(cleared);
    } else if (left == Opening && up == Opening) {
        next(withLink(cleared, partner(border, c + 1), Opening));
    } else {  // both closing
        next(withLink(cleared, partner(border, c), Closing));
    }
}

// At the end of a row the links down become links from above, one place on;
// nothing may lead out to the right of the board.
bool nextRow(Border border, int cols, Border& shifted) {
    if (linkAt(border, cols) != None) return false;
    shifted = (border << 2) & ((Border{1} << (2 * (cols + 1))) - 1);
    return true;
}

// The sweep over the whole board: `ways` holds the borders before each tile.
// `seen(index, ways)` looks at them; the result is the capped number of paths.
template <class Seen>
uint64_t sweep(const LevelGrid& grid, uint64_t cap, Seen&& seen) {
    const int cols = grid.cols();
    const int tiles = grid.rows() * cols;
    const int lastWalkable = lastWalkableIndex(grid);
    uint64_t complete = 0;
    Ways ways;
    Ways next;
    ways[0] = 1;
    for (int index = 0; index < tiles && ways.size() > 0; ++index) {
        seen(index, ways);
        const Tile tile = tileAt(grid, index, lastWalkable);
        const bool rowEnds = tile.col == cols - 1;
        next.clear();
        ways.forEach([&](Border border, uint64_t count) {
            advance(
                tile, border,
                [&](Border after) {
                    if (rowEnds && !nextRow(after, cols, after)) return;
                    uint64_t& slot = next[after];
                    slot = addCapped(slot, count, cap);
                },
                [&]() { complete = addCapped(complete, count, cap); });
        });
        ways.swap(next);
        if (complete >= cap) break;
    }
    return complete;
}

}  // namespace

uint64_t countWinningPaths(const LevelGrid& grid, uint64_t cap) {
    if (cap == 0) return 0;
    return sweep(grid, cap, [](int, const Ways&) {});
}

std::vector<GridPos> findWinningPath(const LevelGrid& grid) {
    // Forward, remembering the borders before every tile; then backward from a
    // border on which the path is complete, picking before each tile a border
    // that leads to the one picked after it. The links of those borders are
    // the links of one winning path.
    std::vector<std::vector<Border>> before;
    const uint64_t found = sweep(grid, 1, [&before](int, const Ways& ways) {
        std::vector<Border> borders;
        borders.reserve(ways.size());
        ways.forEach([&borders](Border border, uint64_t) { borders.push_back(border); });
        before.push_back(std::move(borders));
    });
    if (found == 0) return {};

    const int cols = grid.cols();
    const int lastWalkable = lastWalkableIndex(grid);
    std::vector<Border> picked(static_cast<size_t>(lastWalkable + 1), 0);
    const Tile last = tileAt(grid, lastWalkable, lastWalkable);
    for (Border border : before[static_cast<size_t>(lastWalkable)]) {
        bool completes = false;
        advance(last, border, [](Border) {}, [&completes]() { completes = true; });
        if (completes) {
            picked[static_cast<size_t>(lastWalkable)] = border;
            break;
        }
    }
    for (int index = lastWalkable - 1; index >= 0; --index) {
        const Tile tile = tileAt(grid, index, lastWalkable);
        const Border wanted = picked[static_cast<size_t>(index + 1)];
        for (Border border : before[static_cast<size_t>(index)]) {
            bool leads = false;
            advance(
                tile, border,
                [&](Border after) {
                    if (tile.col == cols - 1 && !nextRow(after, cols, after)) return;
                    leads = leads || after == wanted;
                },
                []() {});
            if (leads) {
                picked[static_cast<size_t>(index)] = border;
                break;
            }
        }
    }

    // Every tile knows from its border whether the path comes in from the left
    // and from above; follow those links from the start.
    std::vector<std::vector<GridPos>> links(static_cast<size_t>(grid.rows() * cols));
    const auto link = [&](GridPos a, GridPos b) {
        links[static_cast<size_t>(a.row * cols + a.col)].push_back(b);
        links[static_cast<size_t>(b.row * cols + b.col)].push_back(a);
    };
    for (int index = 0; index <= lastWalkable; ++index) {
        const GridPos at{index / cols, index % cols};
        const Border border = picked[static_cast<size_t>(index)];
        if (linkAt(border, at.col) != None) link(at, {at.row, at.col - 1});
        if (linkAt(border, at.col + 1) != None) link(at, {at.row - 1, at.col});
    }
    std::vector<GridPos> path{grid.start()};
    GridPos previous{-1, -1};
    while (!(path.back() == grid.finish())) {
        const std::vector<GridPos>& out = links[static_cast<size_t>(path.back().row * cols + path.back().col)];
        const GridPos next = out.size() == 1 || !(out[0] == previous) ? out[0] : out[1];
        previous = path.back();
        path.push_back(next);
    }
    return path;
}
