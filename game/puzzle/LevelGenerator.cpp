#include "puzzle/LevelGenerator.h"

#include <algorithm>
#include <cstdlib>

#include "puzzle/Difficulty.h"
#include "puzzle/FrontierCounter.h"

namespace {

// Finishes tried per start before the layout is given up.
constexpr size_t finishesTried = 16;

bool walkableConnected(const LevelGrid& grid) {
    std::vector<GridPos> stack;
    std::vector<bool> seen(static_cast<size_t>(grid.rows() * grid.cols()), false);
    int walkable = 0;
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            if (!grid.walkable({r, c})) continue;
            if (walkable++ == 0) {
                stack.push_back({r, c});
                seen[static_cast<size_t>(r) * static_cast<size_t>(grid.cols()) + static_cast<size_t>(c)] = true;
            }
        }
    }
    int reached = 0;
    while (!stack.empty()) {
        const GridPos at = stack.back();
        stack.pop_back();
        ++reached;
        for (GridPos next : {GridPos{at.row - 1, at.col}, GridPos{at.row + 1, at.col}, GridPos{at.row, at.col - 1},
                             GridPos{at.row, at.col + 1}}) {
            const size_t i = static_cast<size_t>(next.row) * static_cast<size_t>(grid.cols()) + static_cast<size_t>(next.col);
            if (!grid.walkable(next) || seen[i]) continue;
            seen[i] = true;
            stack.push_back(next);
        }
    }
    return reached == walkable;
}

}  // namespace

std::optional<LevelGrid> LevelGenerator::generate(const GenerateRequest& request) {
    if (request.rows < 1 || request.cols < 1 || request.blocked < 0 ||
        request.rows * request.cols - request.blocked < 2) {
        return std::nullopt;
    }
    for (int attempt = 0; attempt < request.attempts; ++attempt) {
        std::optional<LevelGrid> layout = scatterBlocked(request);
        if (!layout) continue;
        std::optional<LevelGrid> level = placeEnds(*layout, request);
        if (!level) continue;
        const bool settle = request.mode == PuzzleMode::Trap && request.unique && request.settleMoves > 0;
        return settle ? settleFakes(*level, request) : level;
    }
    return std::nullopt;
}

std::optional<LevelGrid> LevelGenerator::scatterBlocked(const GenerateRequest& request) {
    LevelGrid grid(request.rows, request.cols);
    std::vector<GridPos> places;
    for (int r = 0; r < request.rows; ++r) {
        for (int c = 0; c < request.cols; ++c) places.push_back({r, c});
    }
    shuffle(places);
    // The path alternates the colours of a chessboard, so the tiles left must
    // hold as many dark tiles as light ones, or one more of either: the
    // bricks are drawn from both colours in the share that leaves that.
    const int cells = request.rows * request.cols;
    const int darkCells = (cells + 1) / 2;
    const int lightCells = cells / 2;
    int darkBlocked = (request.blocked + (darkCells - lightCells)) / 2;
    int lightBlocked = request.blocked - darkBlocked;
    if (darkBlocked > darkCells || lightBlocked > lightCells) return std::nullopt;
    std::vector<GridPos> blocked;
    for (GridPos at : places) {
        int& wanted = (at.row + at.col) % 2 == 0 ? darkBlocked : lightBlocked;
        if (wanted == 0) continue;
        --wanted;
        grid.setCode(at, TileBlocked);
        blocked.push_back(at);
    }
    if (!walkableConnected(grid)) return std::nullopt;
    if (request.mode == PuzzleMode::Trap) {
        // A fake candy tempts only where the path passes by it, best from two sides.
        for (GridPos at : blocked) {
            if (grid.walkableNeighbours(at) < std::max(1, request.minFakeNeighbours)) return std::nullopt;
        }
    }
    return grid;
}

std::optional<LevelGrid> LevelGenerator::placeEnds(LevelGrid grid, const GenerateRequest& request) {
    // The path alternates the colours of a chessboard, which rules out most
    // pairs of ends before any search.
    std::vector<GridPos> tiles = grid.walkableTiles();
    const int balance = LevelGrid::colourBalance(tiles);
    if (std::abs(balance) > 1) return std::nullopt;
    // A tile with a single neighbour can only be an end of the path.
    const auto deadEnds = std::count_if(tiles.begin(), tiles.end(),
                                        [&grid](GridPos at) { return grid.walkableNeighbours(at) < 2; });
    if (deadEnds > 2) return std::nullopt;
    const auto colour = [](GridPos at) { return (at.row + at.col) % 2 == 0 ? 1 : -1; };
    const auto endsFit = [&](GridPos a, GridPos b) { return 2 * balance == colour(a) + colour(b); };

    // Tiles with few neighbours make the strongest ends: a tile with a single
    // neighbour can only be an end, and ends there cut the number of ways.
    // Spread ends give boards less alike; only a tile that must be an end
    // still comes first.
    const auto fewestNeighboursFirst = [&](std::vector<GridPos>& list) {
        shuffle(list);
        if (request.spreadEnds) {
            std::stable_partition(list.begin(), list.end(),
                                  [&grid](GridPos a) { return grid.walkableNeighbours(a) < 2; });
            return;
        }
        std::stable_sort(list.begin(), list.end(), [&grid](GridPos a, GridPos b) {
            return grid.walkableNeighbours(a) < grid.walkableNeighbours(b);
        });
    };
    std::vector<GridPos> starts = tiles;
    fewestNeighboursFirst(starts);
    const size_t startsTried = std::min<size_t>(starts.size(), 4);
    for (size_t s = 0; s < startsTried; ++s) {
        std::vector<GridPos> finishes;
        for (GridPos t : tiles) {
            if (!(t == starts[s]) && endsFit(starts[s], t)) finishes.push_back(t);
        }
        fewestNeighboursFirst(finishes);
        if (finishes.size() > finishesTried) finishes.resize(finishesTried);
        for (GridPos finish : finishes) {
            LevelGrid level = grid;
            level.setEnds(starts[s], finish);
            const uint64_t solutions = countWinningPaths(level, 2);
            if (solutions == 0 || (request.unique && solutions != 1)) continue;
            return level;
        }
    }
    return std::nullopt;
}

LevelGrid LevelGenerator::settleFakes(LevelGrid level, const GenerateRequest& request) {
    const auto sameColour = [](GridPos a, GridPos b) { return (a.row + a.col) % 2 == (b.row + b.col) % 2; };
    // Moving a tile to another of its colour keeps the chessboard balance
    // that a path through every candy needs.
    const auto freeCandiesLike = [&](const LevelGrid& grid, GridPos like) {
        std::vector<GridPos> candies;
        for (int r = 0; r < grid.rows(); ++r) {
            for (int c = 0; c < grid.cols(); ++c) {
                const GridPos at{r, c};
                if (grid.code(at) == TileCandy && sameColour(at, like)) candies.push_back(at);
            }
        }
        return candies;
    };
    const int fewestNeighbours = std::max(1, request.minFakeNeighbours);
    const auto fakesTempt = [&](const LevelGrid& grid) {
        for (int r = 0; r < grid.rows(); ++r) {
            for (int c = 0; c < grid.cols(); ++c) {
                const bool lonely = grid.walkableNeighbours({r, c}) < fewestNeighbours;
                if (grid.code({r, c}) == TileBlocked && lonely) return false;
            }
        }
        return true;
    };
    int unsettled = unsettledChoices(level, findWinningPath(level));
    for (int move = 0; move < request.settleMoves && unsettled > 0; ++move) {
        std::vector<GridPos> fakes;
        for (int r = 0; r < level.rows(); ++r) {
            for (int c = 0; c < level.cols(); ++c) {
                if (level.code({r, c}) == TileBlocked) fakes.push_back({r, c});
            }
        }
        // Mostly a fake moves; one try in four moves an end instead, which
        // turns the path, and with it where the notices are read.
        const bool moveEnd = fakes.empty() || random_.below(4) == 0;
        const bool moveStart = moveEnd && random_.below(2) == 0;
        const GridPos from = moveEnd ? (moveStart ? level.start() : level.finish())
                                     : fakes[static_cast<size_t>(random_.below(static_cast<int>(fakes.size())))];
        const std::vector<GridPos> places = freeCandiesLike(level, from);
        if (places.empty()) continue;
        const GridPos to = places[static_cast<size_t>(random_.below(static_cast<int>(places.size())))];
        LevelGrid tried = level;
        tried.setCode(from, TileCandy);
        if (moveEnd) {
            tried.setEnds(moveStart ? to : level.start(), moveStart ? level.finish() : to);
        } else {
            tried.setCode(to, TileBlocked);
        }
        if (!fakesTempt(tried) || countWinningPaths(tried, 2) != 1) continue;
        const int triedUnsettled = unsettledChoices(tried, findWinningPath(tried));
        if (triedUnsettled > unsettled) continue;
        level = tried;
        unsettled = triedUnsettled;
    }
    return level;
}
