// How fast the level solver settles boards: any 10 x 10 level must be solved,
// or shown to have no solution, within 50 ms, and the solutions of an 8 x 8
// level with bricks counted within 200 ms. Each benchmark runs a whole set of
// boards per iteration; "max_ms" is the slowest single board.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>

#include "puzzle/FrontierCounter.h"
#include "LevelCheck.h"
#include "puzzle/LevelGenerator.h"
#include "ModeFolderCheck.h"
#include "puzzle/Difficulty.h"
#include "puzzle/PathSolver.h"
#include "puzzle/PathCompletion.h"
#include "puzzle/PathHint.h"

namespace {

// Boards of every kind: random bricks and random ends, so most have no
// solution and some have many.
std::vector<LevelGrid> randomBoards(int size, int count, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<LevelGrid> boards;
    while (static_cast<int>(boards.size()) < count) {
        LevelGrid grid(size, size);
        const int bricks = static_cast<int>(random() % 16);
        for (int i = 0; i < bricks; ++i) {
            grid.setCode({static_cast<int>(random() % size), static_cast<int>(random() % size)}, TileBlocked);
        }
        const GridPos a{static_cast<int>(random() % size), static_cast<int>(random() % size)};
        const GridPos b{static_cast<int>(random() % size), static_cast<int>(random() % size)};
        if (a == b) continue;
        grid.setEnds(a, b);
        boards.push_back(grid);
    }
    return boards;
}

// Boards made by the generator: with a solution, or with exactly one.
std::vector<LevelGrid> generatedBoards(int size, int count, int bricks, bool unique) {
    LevelGenerator generator(2024);
    std::vector<LevelGrid> boards;
    for (int i = 0; static_cast<int>(boards.size()) < count && i < count * 4; ++i) {
        GenerateRequest request;
        request.rows = request.cols = size;
        request.blocked = bricks + i % 4;
        request.unique = unique;
        if (std::optional<LevelGrid> grid = generator.generate(request)) boards.push_back(*grid);
    }
    return boards;
}

std::vector<LevelGrid> shippedBoards(int rows, int cols) {
    std::vector<LevelGrid> boards;
    for (LevelMode mode : allLevelModes()) {
        const std::filesystem::path folder = std::filesystem::path(SUGARTRAIL_MAPS_DIR) / modeFolderName(mode);
        for (int level = 0;; ++level) {
            std::string text;
            if (!readTextFile(folder / (std::to_string(level) + ".txt"), text)) break;
            LevelGrid grid = LevelGrid::fromRows(readLevelMap(text));
            if (grid.valid() && grid.rows() == rows && grid.cols() == cols) boards.push_back(grid);
        }
    }
    return boards;
}

// Runs `settle` on every board of the set per iteration and reports the slowest board.
template <class Settle>
void runSet(benchmark::State& state, const std::vector<LevelGrid>& boards, Settle settle) {
    double slowest = 0;
    for (auto _ : state) {
        for (const LevelGrid& board : boards) {
            const auto begin = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(settle(board));
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
            slowest = std::max(slowest, ms);
        }
    }
    state.counters["boards"] = static_cast<double>(boards.size());
    state.counters["max_ms"] = slowest;
}

// Solve, or prove that there is no solution.
size_t settle(const LevelGrid& board) {
    return PathSolver(board).solve().size();
}

uint64_t countAll(const LevelGrid& board) {
    return countWinningPaths(board, ~uint64_t{0});
}

// Open boards are the hardest to sweep: every end position of a 10 x 10 board
// with the start in a corner or in the middle.
std::vector<LevelGrid> openBoards() {
    std::vector<LevelGrid> boards;
    for (GridPos start : {GridPos{0, 0}, GridPos{4, 4}}) {
        for (int r = 0; r < 10; ++r) {
            for (int c = 0; c < 10; ++c) {
                if (GridPos{r, c} == start) continue;
                LevelGrid grid(10, 10);
                grid.setEnds(start, {r, c});
                boards.push_back(grid);
            }
        }
    }
    return boards;
}

void BM_Settle10x10Random(benchmark::State& state) {
    static const std::vector<LevelGrid> boards = randomBoards(10, 300, 11);
    runSet(state, boards, settle);
}

void BM_Settle10x10Open(benchmark::State& state) {
    static const std::vector<LevelGrid> boards = openBoards();
    runSet(state, boards, settle);
}

void BM_Settle10x10Generated(benchmark::State& state) {
    static const std::vector<LevelGrid> boards = generatedBoards(10, 20, 8, false);
    runSet(state, boards, settle);
}

void BM_Count8x8Shipped(benchmark::State& state) {
    static const std::vector<LevelGrid> boards = shippedBoards(8, 8);
    runSet(state, boards, countAll);
}

void BM_Count8x8Random(benchmark::State& state) {
    static const std::vector<LevelGrid> boards = randomBoards(8, 300, 12);
    runSet(state, boards, countAll);
}

// The person-like measure (grade and guesses) of the shipped 9 x 9 levels.
void BM_Measure9x9Shipped(benchmark::State& state) {
    static const std::vector<LevelGrid> boards = shippedBoards(9, 9);
    runSet(state, boards, [](const LevelGrid& board) {
        return measureDifficulty(board, PuzzleMode::Arcade, findWinningPath(board)).guesses;
    });
}

// What a hint asks: the rest of the winning path from a third of it drawn,
// on the shipped 9 x 9 levels.
void BM_Complete9x9FromPrefix(benchmark::State& state) {
    static const std::vector<LevelGrid> boards = shippedBoards(9, 9);
    runSet(state, boards, [](const LevelGrid& board) {
        std::vector<GridPos> drawn = findWinningPath(board);
        drawn.resize(drawn.size() / 3);
        return static_cast<long long>(completePath(board, drawn).size());
    });
}

// The hint bulb on the largest boards, the shipped 9 x 9 levels: from a path
// that can still be finished (the start alone, or a part of the winning path:
// the argument, in tenths of it) and from one that cannot (that part and then
// a wrong turn where there is one). "max_ms" beside the frame budget of
// 16.7 ms decides whether the game works the hint out in the frame of the press.
void BM_Hint9x9(benchmark::State& state) {
    static const std::vector<LevelGrid> boards = shippedBoards(9, 9);
    const auto tenths = static_cast<size_t>(state.range(0));
    runSet(state, boards, [tenths](const LevelGrid& board) {
        const std::vector<GridPos> winning = findWinningPath(board);
        const size_t length = std::max<size_t>(1, winning.size() * tenths / 10);
        std::vector<GridPos> drawn(winning.begin(), winning.begin() + static_cast<long>(length));
        long long answer = findPathHint(board, drawn).tile.row;
        const GridPos head = drawn.back();
        const GridPos right = winning[drawn.size()];
        for (GridPos step : {GridPos{0, 1}, GridPos{1, 0}, GridPos{0, -1}, GridPos{-1, 0}}) {
            const GridPos next{head.row + step.row, head.col + step.col};
            if (!board.walkable(next) || next == right || std::find(drawn.begin(), drawn.end(), next) != drawn.end())
                continue;
            drawn.push_back(next);
            answer += findPathHint(board, drawn).tile.col;
            break;
        }
        return answer;
    });
}

}  // namespace

BENCHMARK(BM_Settle10x10Random)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Settle10x10Open)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Settle10x10Generated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Count8x8Shipped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Count8x8Random)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Measure9x9Shipped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Complete9x9FromPrefix)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_Hint9x9)->Arg(0)->Arg(3)->Arg(7)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
