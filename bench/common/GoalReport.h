#pragma once
// The figures a benchmark program must reach, each a ratio of ours to a peer
// measured beside it in the same run, printed with the word pass or miss.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace benchgoal {

struct Goal {
    std::string what;
    std::string ours, peer;  // benchmark names (their medians are compared)
    double limit;            // the ratio ours / peer must not exceed
    bool cpuTime = false;    // compare CPU time (a window's wall time is mostly the X server's)
};

// A goal measured by one benchmark that runs ours and the peer in turn, a
// frame of each, and reports the counters kOursCounter, kPeerCounter (in
// milliseconds) and kRatioCounter of each repetition; the goal is the median
// of the repetitions' ratios.
struct PairedGoal {
    std::string what;
    std::string benchmark;
    double limit;
    const char* unit;
};
inline constexpr const char* kOursCounter = "ours_ms";
inline constexpr const char* kPeerCounter = "peer_ms";
inline constexpr const char* kRatioCounter = "ratio";

// Runs the registered benchmarks (with the command line's filters and
// options, their repetitions interleaved), then prints one line per goal. Returns 0.
int runAndReport(int argc, char** argv, const std::vector<Goal>& goals, const std::vector<PairedGoal>& paired = {});

// The line of one goal: "goal: ours 1.2 ms, peer 2.0 ms, ratio 0.60 (<= 1.0) pass".
std::string goalLine(const std::string& what, double ours, double peer, double limit, const char* unit);
// The same with the ratio measured apart (the median of ratios taken pair by
// pair, which holds while the machine's speed drifts, is not the ratio of the medians).
std::string goalLine(const std::string& what, double ours, double peer, double ratio, double limit, const char* unit);
// A goal that is a bound rather than a ratio: "goal: ours 80 ms (<= 100 ms) pass".
std::string limitLine(const std::string& what, double ours, double limit, const char* unit);

}  // namespace benchgoal
