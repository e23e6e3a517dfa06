#include "GoalReport.h"

#include <cstdio>

namespace benchgoal {

namespace {

// Keeps the median wall time of every benchmark as it is reported.
class MedianCollector : public benchmark::ConsoleReporter {
public:
    // Plain text: the figures end up in logs and in make bench's output, where
    // colour codes are noise (the library's colour option reaches only its own reporter).
    MedianCollector() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (median || single) {
                const std::string name = run.run_name.function_name + run.run_name.args;
                medians[name] = run.GetAdjustedRealTime();
                cpuMedians[name] = run.GetAdjustedCPUTime();
                units[name] = benchmark::GetTimeUnitString(run.time_unit);
                for (const auto& [counter, value] : run.counters) counterMedians[name][counter] = value.value;
            }
        }
    }
    std::map<std::string, double> medians, cpuMedians;  // in each benchmark's own time unit
    std::map<std::string, std::string> units;
    std::map<std::string, std::map<std::string, double>> counterMedians;
};

}  // namespace

std::string goalLine(const std::string& what, double ours, double peer, double limit, const char* unit) {
    return goalLine(what, ours, peer, ours / peer, limit, unit);
}

std::string goalLine(const std::string& what, double ours, double peer, double ratio, double limit, const char* unit) {
    char line[512];
    std::snprintf(line, sizeof line, "goal %s: ours %.2f %s, peer %.2f %s, ratio %.2f (<= %.2f) %s", what.c_str(), ours,
                  unit, peer, unit, ratio, limit, ratio <= limit ? "pass" : "miss");
    return line;
}

std::string limitLine(const std::string& what, double ours, double limit, const char* unit) {
    char line[512];
    std::snprintf(line, sizeof line, "goal %s: ours %.2f %s (<= %.2f %s) %s", what.c_str(), ours, unit, limit, unit,
                  ours <= limit ? "pass" : "miss");
    return line;
}

int runAndReport(int argc, char** argv, const std::vector<Goal>& goals, const std::vector<PairedGoal>& paired) {
    // The repetitions of every benchmark run in a shuffled order among each
    // other's, so that ours and its peer meet the same machine while its speed
    // drifts (unless the command line says otherwise).
    std::vector<char*> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    for (const Goal& goal : goals) {
        const auto& medians = goal.cpuTime ? collector.cpuMedians : collector.medians;
        const auto ours = medians.find(goal.ours), peer = medians.find(goal.peer);
        if (ours == medians.end() || peer == medians.end()) {
            std::printf("goal %s: not measured here (skipped)\n", goal.what.c_str());
            continue;
        }
        const std::string unit = collector.units[goal.ours] + (goal.cpuTime ? " CPU" : "");
        std::printf("%s\n", goalLine(goal.what, ours->second, peer->second, goal.limit, unit.c_str()).c_str());
    }
    for (const PairedGoal& goal : paired) {
        const auto found = collector.counterMedians.find(goal.benchmark);
        if (found == collector.counterMedians.end() || !found->second.count(kRatioCounter)) {
            std::printf("goal %s: not measured here (skipped)\n", goal.what.c_str());
            continue;
        }
        const auto& c = found->second;
        std::printf("%s\n", goalLine(goal.what, c.at(kOursCounter), c.at(kPeerCounter), c.at(kRatioCounter), goal.limit,
                                     goal.unit).c_str());
    }
    return 0;
}

}  // namespace benchgoal
