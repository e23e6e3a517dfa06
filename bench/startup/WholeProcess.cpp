/*
 * Runs a command as a child process, measures it from outside, and reduces repeated runs to
 * medians. Each run goes through runWholeProcess, which forks, executes, waits for the end and,
 * when a stamp library is set, reads back the frame times the child wrote. That library path is
 * shared state, so it must be set before the runs it should affect. The stamps' file is named
 * after the parent's pid, so the runs of one process share it and must follow one another.
 */
#include "WholeProcess.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

extern char** environ;

namespace benchstart {

namespace {

std::string& stampLibrary() {
    static std::string library;
    return library;
}

// The stamps ("start NS" and "present NS", CLOCK_MONOTONIC nanoseconds) as
// seconds after `start`: each present, and the work of its frame.
void readStamps(const std::string& path, std::chrono::steady_clock::time_point start, ProcessFigures& figures) {
    std::ifstream in(path);
    const long long startNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    std::string what;
    long long frameStart = -1;
    for (long long ns = 0; in >> what >> ns;) {
        if (what == "start") {
            frameStart = ns;
            continue;
        }
        figures.presents.push_back(double(ns - startNs) / 1e9);
        // A present with no start before it gets 0, which keeps frameWork and presents in step,
        // index by index.
        figures.frameWork.push_back(frameStart < 0 ? 0 : double(ns - frameStart) / 1e9);
        frameStart = -1;
    }
}

// The result borrows the strings' buffers, so they must outlive it unchanged; execve needs the
// closing null.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

void stampPresentsWith(const std::string& library) { stampLibrary() = library; }

ProcessFigures runWholeProcess(const Command& command) {
    ProcessFigures figures;
    if (command.argv.empty()) return figures;
    // Everything the child needs is made before the fork.
    std::vector<std::string> argv = command.argv;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.insert(env.end(), command.environment.begin(), command.environment.end());
    // The stamps' file is made empty before the start and read after the end.
    const std::string stamps = "/tmp/sugartrail-bench-presents-" + std::to_string(getpid());
    if (!stampLibrary().empty()) {
        // The preloaded library appends, so leftover lines would be read as part of this run.
        std::remove(stamps.c_str());
        env.push_back("LD_PRELOAD=" + stampLibrary());
        env.push_back("PRESENT_STAMPS_FILE=" + stamps);
    }
    std::vector<char*> argvPointers = pointers(argv), envPointers = pointers(env);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) return figures;
    if (child == 0) {
        const int null = open("/dev/null", O_RDWR);
        if (null >= 0) {
            dup2(null, STDIN_FILENO);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        // No PATH search happens here: argv[0] must be a path. If the call fails, _exit leaves
        // without flushing the stdio buffers copied from the parent, and the run shows status 127.
        execve(argvPointers[0], argvPointers.data(), envPointers.data());
        _exit(127);
    }
    int status = 0;
    // wait4 gives the usage of this child, so an earlier, larger run can't raise its peak.
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0) {
    }
    figures.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    figures.peakMegabytes = double(usage.ru_maxrss) / 1024.0;  // the kernel counts in KiB
    // A child ended by a signal gets -1, which can't pass for success.
    figures.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (!stampLibrary().empty()) {
        readStamps(stamps, start, figures);
        std::remove(stamps.c_str());
    }
    return figures;
}

// Sorts its own copy. An even count takes the mean of the middle two: 1, 2, 3, 10 gives 2.5.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Alternating the two commands lets a change in the machine's load fall on both. Warm-up results
// are dropped, failures included.
PairedFigures runPairs(const Command& ours, const Command& peer, int warmUp, int rounds) {
    for (int i = 0; i < warmUp; ++i) {
        runWholeProcess(ours);
        runWholeProcess(peer);
    }
    PairedFigures out;
    out.allSucceeded = true;
    std::vector<double> oursWall, peerWall, wallRatios, oursPeak, peerPeak, peakRatios;
    for (int i = 0; i < rounds; ++i) {
        const ProcessFigures a = runWholeProcess(ours);
        const ProcessFigures b = runWholeProcess(peer);
        out.ours.push_back(a);
        out.peer.push_back(b);
        out.allSucceeded = out.allSucceeded && a.exitStatus == 0 && b.exitStatus == 0;
        oursWall.push_back(a.wallSeconds);
        peerWall.push_back(b.wallSeconds);
        wallRatios.push_back(a.wallSeconds / b.wallSeconds);
        oursPeak.push_back(a.peakMegabytes);
        peerPeak.push_back(b.peakMegabytes);
        peakRatios.push_back(a.peakMegabytes / b.peakMegabytes);
    }
    out.oursWall = median(oursWall);
    out.peerWall = median(peerWall);
    // The median of the rounds' ratios, not the ratio of the medians: 10, 20, 30 against 10, 10,
    // 20 gives 1.5, not 2.
    out.wallRatio = median(wallRatios);
    out.oursPeak = median(oursPeak);
    out.peerPeak = median(peerPeak);
    out.peakRatio = median(peakRatios);
    return out;
}

std::vector<ProcessFigures> runAlone(const Command& command, int warmUp, int rounds) {
    for (int i = 0; i < warmUp; ++i) runWholeProcess(command);
    std::vector<ProcessFigures> out;
    for (int i = 0; i < rounds; ++i) out.push_back(runWholeProcess(command));
    return out;
}

}  // namespace benchstart
