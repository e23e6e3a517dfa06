// How fast the level solver settles boards: any 10 x 10 level must be solved,
// or shown to have no solution, within 50 ms, and the solutions of an 8 x 8
// level with bricks counted within 200 ms. Each benchmark runs a whole set of
// boards per iteration and reports the slowest board as "max_ms".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>

#include "LevelCheck.h"
#include "LevelGenerator.h"
#include "ModeFolderCheck.h"
#include "PathSolver.h"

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
            grid.setCode({static_cast<int>(random() % size), static_cast<int>(random() % size)}, MapBrick);
        }
        const GridPos a{static_cast<int>(random() % size), static_cast<int>(random() % size)};
        const GridPos b{static_cast<int>(random() % size), static_cast<int>(random() % size)};
        if (a == b) continue;
        grid.setEnds(a, b);
        boards.push_back(grid);
    }
    return boards;
}

// Boards like the shipped ones: bricks placed so that there is exactly one solution.
std::vector<LevelGrid> generatedBoards(int size, int count, int bricks) {
    LevelGenerator generator(2024);
    std::vector<LevelGrid> boards;
    for (int i = 0; static_cast<int>(boards.size()) < count && i < count * 4; ++i) {
        GenerateRequest request;
        request.rows = request.cols = size;
        request.blocked = bricks + i % 4;
        request.unique = true;
        if (std::optional<LevelGrid> grid = generator.generate(request)) boards.push_back(*grid);
    }
    return boards;
}

std::vector<LevelGrid> shippedBoards(int rows, int cols) {
    std::vector<LevelGrid> boards;
    for (LevelMode mode : allLevelModes()) {
        const std::filesystem::path folder = std::filesystem::path(SUGARTRAIL_MAPS_DIR) / modeName(mode);
        for (int level = 0;; ++level) {
            std::string text;
            if (!readTextFile(folder / (std::to_string(level) + ".txt"), text)) break;
            LevelGrid grid = LevelGrid::fromRows(readLevelMap(text));
            if (grid.valid() && grid.rows() == rows && grid.cols() == cols) boards.push_back(grid);
        }
    }
    return boards;
}

void runSet(benchmark::State& state, const std::vector<LevelGrid>& boards, long long cap) {
    double slowest = 0;
    long long unsettled = 0;
    for (auto _ : state) {
        for (const LevelGrid& board : boards) {
            PathSolver solver(board);
            const auto begin = std::chrono::steady_clock::now();
            const SearchResult result = solver.count(cap, 50'000'000);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
            benchmark::DoNotOptimize(result.solutions);
            slowest = std::max(slowest, ms);
            unsettled += result.complete ? 0 : 1;
        }
    }
    state.counters["boards"] = static_cast<double>(boards.size());
    state.counters["max_ms"] = slowest;
    state.counters["unsettled"] = static_cast<double>(unsettled) / static_cast<double>(state.iterations());
}

void BM_Settle10x10Random(benchmark::State& state) {
    static const std::vector<LevelGrid> boards = randomBoards(10, 200, 11);
    runSet(state, boards, 1);
}

void BM_Settle10x10Unique(benchmark::State& state) {
    static const std::vector<LevelGrid> boards = generatedBoards(10, 8, 9);
    runSet(state, boards, 2);
}

void BM_Count8x8Shipped(benchmark::State& state) {
    static const std::vector<LevelGrid> boards = shippedBoards(8, 8);
    runSet(state, boards, PathSolver::unlimited);
}

void BM_Count8x8Unique(benchmark::State& state) {
    static const std::vector<LevelGrid> boards = generatedBoards(8, 12, 5);
    runSet(state, boards, PathSolver::unlimited);
}

}  // namespace

BENCHMARK(BM_Settle10x10Random)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Settle10x10Unique)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Count8x8Shipped)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Count8x8Unique)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
