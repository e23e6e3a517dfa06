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

// Runs the registered benchmarks (with the command line's filters and
// options), then prints one line per goal. Returns 0.
int runAndReport(int argc, char** argv, const std::vector<Goal>& goals);

// The line of one goal: "goal: ours 1.2 ms, peer 2.0 ms, ratio 0.60 (<= 1.0) pass".
std::string goalLine(const std::string& what, double ours, double peer, double limit, const char* unit);

}  // namespace benchgoal
