// How long the puzzle of the day takes to make: the whole making of each
// weekday's board over several weeks, and the slowest single step of the
// maker, which runs in the frames of the menu and must leave them room
// (aim: under 4 ms here; a phone is about four times slower).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "puzzle/DailyPuzzle.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point begin) {
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

constexpr int weeksMade = 8;
double threadMilliseconds();

// The argument is the weekday (0 = Monday); each iteration makes that
// weekday's board for `weeksMade` weeks from 2027-01-04, a Monday.
// "max_step_ms" is the slowest step of any of them (wall time, which the
// shared machine inflates), "max_step_cpu_ms" the most processor time a step
// took, "max_day_ms" the slowest whole making, "steps" the most steps one
// board took.
void BM_DailyPuzzle(benchmark::State& state) {
    const long long firstDay = dayNumber({2027, 1, 4}) + state.range(0);
    double slowestStep = 0;
    double busiestStep = 0;
    double slowestDay = 0;
    long long mostSteps = 0;
    for (auto _ : state) {
        for (int week = 0; week < weeksMade; ++week) {
            const auto dayBegin = Clock::now();
            DailyPuzzleMaker maker(dateOfDayNumber(firstDay + 7LL * week));
            long long steps = 0;
            for (bool done = false; !done; ++steps) {
                const auto stepBegin = Clock::now();
                const double cpuBegin = threadMilliseconds();
                done = maker.step();
                busiestStep = std::max(busiestStep, threadMilliseconds() - cpuBegin);
                slowestStep = std::max(slowestStep, millisecondsSince(stepBegin));
            }
            benchmark::DoNotOptimize(maker.puzzle().grid.tileCount());
            slowestDay = std::max(slowestDay, millisecondsSince(dayBegin));
            mostSteps = std::max(mostSteps, steps);
        }
    }
    state.counters["max_step_ms"] = slowestStep;
    state.counters["max_step_cpu_ms"] = busiestStep;
    state.counters["max_day_ms"] = slowestDay;
    state.counters["steps"] = static_cast<double>(mostSteps);
}

// The processor time of this thread: a step's own work, without the time
// the shared machine gave to others while it ran.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

BENCHMARK(BM_DailyPuzzle)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
