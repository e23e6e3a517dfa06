/*
 * Runs the registered benchmarks through a console reporter that also remembers one time per
 * benchmark name, then looks up both sides of each goal there and prints their ratio against its
 * limit. The lookup works only after the run has filled the maps, and a missed goal changes the
 * printed word, not the exit code.
 */
#include "GoalReport.h"

#include <cstdio>

namespace benchgoal {

namespace {

// Keeps the median wall time of every benchmark as it is reported.
class MedianCollector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // A failed run leaves no entry, so its goal is later printed as skipped.
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // Without repetitions the library reports no median, so the lone run stands in for it.
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (median || single) {
                // Leaves out the repetition suffix, so goals can use the plain benchmark name.
                const std::string name = run.run_name.function_name + run.run_name.args;
                medians[name] = run.GetAdjustedRealTime();
                cpuMedians[name] = run.GetAdjustedCPUTime();
            }
        }
    }
    std::map<std::string, double> medians, cpuMedians;  // in each benchmark's own time unit
};

}  // namespace

std::string goalLine(const std::string& what, double ours, double peer, double limit, const char* unit) {
    const double ratio = ours / peer;
    char line[256];
    // The verdict uses the unrounded ratio: 1.004 against 1.0 prints as 1.00 yet is a miss.
    std::snprintf(line, sizeof line, "goal %s: ours %.2f %s, peer %.2f %s, ratio %.2f (<= %.2f) %s", what.c_str(), ours,
                  unit, peer, unit, ratio, limit, ratio <= limit ? "pass" : "miss");
    return line;
}

int runAndReport(int argc, char** argv, const std::vector<Goal>& goals) {
    benchmark::Initialize(&argc, argv);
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
        std::printf("%s\n", goalLine(goal.what, ours->second, peer->second, goal.limit, goal.cpuTime ? "ms CPU" : "ms").c_str());
    }
    return 0;
}

}  // namespace benchgoal
