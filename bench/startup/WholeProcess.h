#pragma once
// Whole programs timed from outside, as a player meets them: from the moment
// the process is started until it has ended, with the largest resident
// memory the kernel saw it use. Two programs are run in turn, one of each a
// round, so that both meet the same machine while its speed drifts, and each
// round gives its own ratio.
#include <string>
#include <vector>

namespace benchstart {

struct Command {
    std::vector<std::string> argv;         // argv[0] is the program's path
    std::vector<std::string> environment;  // NAME=VALUE added to ours
};

// The library that stamps every frame a program presents (PresentStamps.c),
// loaded into every program run here; empty for none.
void stampPresentsWith(const std::string& library);

struct ProcessFigures {
    double wallSeconds = 0;
    // When each frame was presented, in seconds from the start of the process
    // (with stampPresentsWith); the first is the first frame a player sees.
    std::vector<double> presents;
    // For each present, the work of its frame: from the frame's start (its
    // first look for events) to the present, in seconds; 0 where the program
    // presents without looking for events first.
    std::vector<double> frameWork;
    double peakMegabytes = 0;  // the kernel's largest resident set of the process
    int exitStatus = -1;       // -1 when it could not start or was ended by a signal
};

// Runs the command to its end, its output sent to the null device.
ProcessFigures runWholeProcess(const Command& command);

struct PairedFigures {
    std::vector<ProcessFigures> ours, peer;
    // Medians over the rounds, and the medians of the ratios round by round.
    double oursWall = 0, peerWall = 0, wallRatio = 0;
    double oursPeak = 0, peerPeak = 0, peakRatio = 0;
    bool allSucceeded = false;  // every run of both ended with status 0
};

// `warmUp` rounds first that are not counted (files come into the page cache,
// shader caches fill), then `rounds` counted rounds of ours then the peer.
PairedFigures runPairs(const Command& ours, const Command& peer, int warmUp, int rounds);

// The same for one program alone.
std::vector<ProcessFigures> runAlone(const Command& command, int warmUp, int rounds);

double median(std::vector<double> values);

}  // namespace benchstart
