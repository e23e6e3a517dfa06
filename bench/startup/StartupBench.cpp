// Start-up and memory, measured as whole processes from outside, ours beside
// a peer pair by pair: the game's window from its start to the first frame it
// presents and to its end (`--frames 1`, a normal launch and one with
// --open), its peak memory on the renderer it chooses and on OpenGL, beside
// the least an SDL program does to show a frame; the longest frame of the
// opening (the splash and its change to the title) beside the minimal window
// showing as many frames; and the headless start
// against its bound. Every present is stamped from inside the process by a
// small preloaded library (PresentStamps.c), the same for ours and the peer.
// The window cases need a display (make bench runs this program under xvfb-run).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <unistd.h>

#include "GoalReport.h"
#include "WholeProcess.h"

namespace {

namespace fs = std::filesystem;
using benchstart::Command;

constexpr int kWarmUp = 2, kRounds = 11, kOpeningRounds = 5;
// The window goals, against the least an SDL program does to show a frame:
// the first frame seen <= 1.2 x and the whole process <= 1.5 x on a normal
// launch (and, reported beside them, with --open); no frame of the opening
// (the splash and its change to the title) longer than 20 ms; peak memory <= 1.3 x.
constexpr double kFirstFrameLimit = 1.2, kWholeLimit = 1.5, kMemoryLimit = 1.3;
constexpr double kLongestFrameLimitMs = 20;
// Frames of a normal launch that cover the splash's two seconds and the
// title's first frames after it.
constexpr int kOpeningFrames = 170;
// Headless start to the first frame, no screenshot: at most 100 ms.
constexpr double kHeadlessLimitMs = 100;

// A window run without a sound card still opens a device, as a player's does.
const std::vector<std::string> kGameEnvironment = {"SDL_AUDIODRIVER=dummy"};
// The same on the OpenGL renderer, whatever the display offers.
const std::vector<std::string> kGlEnvironment = {"SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=opengl"};
// The software path (our rasteriser shown through SDL's software renderer),
// whatever the display offers; and SDL's software renderer for the peer,
// without the OpenGL context SDL would otherwise make behind its window.
const std::vector<std::string> kSoftwareEnvironment = {"SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software"};
const std::vector<std::string> kPeerSoftwareEnvironment = {"SDL_RENDER_DRIVER=software",
                                                           "SDL_FRAMEBUFFER_ACCELERATION=0"};

std::vector<std::string> gameArguments(const fs::path& data, std::vector<std::string> more) {
    std::vector<std::string> argv = {SUGARTRAIL_GAME_BINARY, "--assets", SUGARTRAIL_ASSET_DIR, "--data-dir",
                                     data.string(), "--size", "1280x720"};
    argv.insert(argv.end(), more.begin(), more.end());
    return argv;
}

// The sheet's size as its property list gives it ("{W,H}"), for the floor.
std::string sheetSize() {
    std::ifstream in(std::string(SUGARTRAIL_ASSET_DIR) + "/TP/TP.plist");
    std::stringstream text;
    text << in.rdbuf();
    std::smatch m;
    const std::string plist = text.str();
    static const std::regex size("<key>size</key>\\s*<string>\\{(\\d+),(\\d+)\\}</string>");
    return std::regex_search(plist, m, size) ? m[1].str() + "x" + m[2].str() : std::string();
}

double firstPresentMs(const benchstart::ProcessFigures& run) {
    return run.presents.empty() ? 0 : run.presents.front() * 1000;
}

// The longest work of a frame after the first (from its start to its
// present), in milliseconds: a frame that stalls. The sleeping between frames
// is not counted: on a busy machine the moment a sleeper wakes wanders by
// milliseconds whatever the game does.
double longestFrameMs(const benchstart::ProcessFigures& run) {
    double longest = 0;
    for (std::size_t i = 1; i < run.frameWork.size(); ++i) longest = std::max(longest, run.frameWork[i] * 1000);
    return longest;
}

// The longest gap between two presents after the first, in milliseconds: a
// stall as the player sees it, with the wakers' wandering in it.
double longestGapMs(const benchstart::ProcessFigures& run) {
    double longest = 0;
    for (std::size_t i = 1; i < run.presents.size(); ++i)
        longest = std::max(longest, (run.presents[i] - run.presents[i - 1]) * 1000);
    return longest;
}

// One row of figures: the median, then the least and the most of the runs.
void printRow(const char* who, const char* what, std::vector<double> values, const char* unit) {
    const auto [least, most] = std::minmax_element(values.begin(), values.end());
    std::printf("  %-44s %-18s %7.1f %s (%.1f to %.1f)\n", who, what, benchstart::median(values), unit, *least, *most);
}

template <typename Figure>
std::vector<double> each(const std::vector<benchstart::ProcessFigures>& runs, Figure figure) {
    std::vector<double> out;
    for (const auto& run : runs) out.push_back(figure(run));
    return out;
}

struct LaunchFigures {
    benchstart::PairedFigures pairs;
    double oursFirst = 0, peerFirst = 0, firstRatio = 0;  // medians; the ratio taken round by round
};

// Ours beside the minimal window, round by round: the first frame seen, the
// whole process and the peak, each printed as a row.
LaunchFigures measureLaunch(const char* who, const benchstart::Command& game, const benchstart::Command& peer) {
    LaunchFigures f;
    f.pairs = benchstart::runPairs(game, peer, kWarmUp, kRounds);
    const auto wall = [](const benchstart::ProcessFigures& r) { return r.wallSeconds * 1000; };
    const auto peak = [](const benchstart::ProcessFigures& r) { return r.peakMegabytes; };
    std::printf("%s (median and range of %d rounds, ours then the peer):\n", who, kRounds);
    printRow("ours", "first frame seen", each(f.pairs.ours, firstPresentMs), "ms");
    printRow("ours", "whole process", each(f.pairs.ours, wall), "ms");
    printRow("ours", "peak memory", each(f.pairs.ours, peak), "MB");
    printRow("peer: a minimal SDL window, one frame", "first frame seen", each(f.pairs.peer, firstPresentMs), "ms");
    printRow("peer: a minimal SDL window, one frame", "whole process", each(f.pairs.peer, wall), "ms");
    printRow("peer: a minimal SDL window, one frame", "peak memory", each(f.pairs.peer, peak), "MB");
    std::vector<double> ratios;
    for (std::size_t i = 0; i < f.pairs.ours.size(); ++i)
        ratios.push_back(firstPresentMs(f.pairs.ours[i]) / firstPresentMs(f.pairs.peer[i]));
    f.oursFirst = benchstart::median(each(f.pairs.ours, firstPresentMs));
    f.peerFirst = benchstart::median(each(f.pairs.peer, firstPresentMs));
    f.firstRatio = benchstart::median(ratios);
    return f;
}

void printLaunchGoals(const std::string& which, const LaunchFigures& f, bool goals) {
    const std::string first = "window " + which + ", first frame seen vs a minimal SDL window";
    const std::string whole = "window " + which + ", whole process vs a minimal SDL window";
    const char* tag = goals ? "" : " (reported)";
    std::printf("%s%s\n", benchgoal::goalLine(first, f.oursFirst, f.peerFirst, f.firstRatio, kFirstFrameLimit, "ms").c_str(), tag);
    std::printf("%s%s\n", benchgoal::goalLine(whole, f.pairs.oursWall * 1000, f.pairs.peerWall * 1000, f.pairs.wallRatio,
                                               kWholeLimit, "ms").c_str(), tag);
}

struct OpeningFigures {
    benchstart::PairedFigures pairs;
    double ours = 0, peer = 0, ratio = 0;  // medians of the longest frames; the ratio taken round by round
};

// The opening's frames, ours then the peer's, round by round: the longest
// frame's work and the longest gap between presents of each run.
OpeningFigures measureOpening(const char* path, const fs::path& data, const std::vector<std::string>& environment,
                              const std::vector<std::string>& peerEnvironment) {
    const std::string frames = std::to_string(kOpeningFrames);
    OpeningFigures f;
    f.pairs = benchstart::runPairs({gameArguments(data, {"--frames", frames}), environment},
                                   {{PEER_WINDOW_BINARY, "--frames", frames}, peerEnvironment}, 1, kOpeningRounds);
    std::printf("window, the opening on %s: sugartrail --frames %d, after its first frame (%d rounds, ours then "
                "the peer):\n", path, kOpeningFrames, kOpeningRounds);
    const std::string peer = "peer: the minimal window, " + std::to_string(kOpeningFrames) + " frames";
    printRow("ours", "longest frame", each(f.pairs.ours, longestFrameMs), "ms");
    printRow("ours", "longest gap", each(f.pairs.ours, longestGapMs), "ms");
    printRow(peer.c_str(), "longest frame", each(f.pairs.peer, longestFrameMs), "ms");
    printRow(peer.c_str(), "longest gap", each(f.pairs.peer, longestGapMs), "ms");
    std::vector<double> ratios;
    for (std::size_t i = 0; i < f.pairs.ours.size(); ++i)
        ratios.push_back(longestFrameMs(f.pairs.ours[i]) / std::max(longestFrameMs(f.pairs.peer[i]), 1e-3));
    f.ours = benchstart::median(each(f.pairs.ours, longestFrameMs));
    f.peer = benchstart::median(each(f.pairs.peer, longestFrameMs));
    f.ratio = benchstart::median(ratios);
    return f;
}

// The goal is the bound (no frame over 20 ms); the ratio to the peer's
// longest frame is reported beside it.
void printOpeningGoals(const std::string& what, const OpeningFigures& f, bool goal) {
    std::printf("%s%s; the peer's longest %.1f ms, ratio %.2f\n",
                benchgoal::limitLine(what, f.ours, kLongestFrameLimitMs, "ms").c_str(), goal ? "" : " (reported)", f.peer,
                f.ratio);
}

bool measureWindow() {
    if (!std::getenv("DISPLAY")) {
        std::printf("window goals (first frame, whole process, opening, peak memory): not measured here (no display)\n");
        return true;
    }
    benchstart::stampPresentsWith(PRESENT_STAMPS_LIBRARY);
    const fs::path data = fs::temp_directory_path() / ("sugartrail-bench-start-" + std::to_string(getpid()));
    fs::create_directories(data);
    const Command peer{{PEER_WINDOW_BINARY}, {}};

    const LaunchFigures normal =
        measureLaunch("window, normal launch: sugartrail --frames 1 (the splash's first frame)",
                      {gameArguments(data, {"--frames", "1"}), kGameEnvironment}, peer);
    const LaunchFigures opened =
        measureLaunch("window, --open arcade:124 --frames 1 (a level's first frame)",
                      {gameArguments(data, {"--open", "arcade:124", "--frames", "1"}), kGameEnvironment}, peer);
    const LaunchFigures openedGl =
        measureLaunch("the same on the OpenGL renderer (SDL_RENDER_DRIVER=opengl)",
                      {gameArguments(data, {"--open", "arcade:124", "--frames", "1"}), kGlEnvironment}, peer);

    // The opening: the splash's two seconds and the change to the title, on
    // each path beside the minimal window showing as many frames (each
    // cleared and presented) on the same SDL renderer: the longest frame a
    // program that draws nothing meets on this machine as it is loaded now.
    const OpeningFigures opening =
        measureOpening("the software path (chosen here)", data, kSoftwareEnvironment, kPeerSoftwareEnvironment);
    const OpeningFigures openingGl = measureOpening("OpenGL", data, kGlEnvironment, {"SDL_RENDER_DRIVER=opengl"});
    const std::string size = sheetSize();

    // Not a goal: what one texture of the sheet's size costs a bare program.
    if (!size.empty()) {
        const Command textured{{PEER_WINDOW_BINARY, "--texture", size}, {}};
        const auto floor = benchstart::runPairs(textured, peer, 1, 5);
        std::printf("for comparison (not a goal): the minimal window uploading one %s texture and drawing 200 quads "
                    "from it peaks at %.1f MB, %.2f x the minimal window\n",
                    size.c_str(), floor.oursPeak, floor.peakRatio);
    }

    printLaunchGoals("normal launch", normal, true);
    printLaunchGoals("--open", opened, false);
    printOpeningGoals("window, the opening's longest frame, the software path (chosen here)", opening, true);
    printOpeningGoals("window, the opening's longest frame on OpenGL", openingGl, false);
    std::printf("%s\n", benchgoal::goalLine("window peak memory, the renderer chosen here, vs a minimal SDL OpenGL window",
                                            opened.pairs.oursPeak, opened.pairs.peerPeak, opened.pairs.peakRatio,
                                            kMemoryLimit, "MB").c_str());
    std::printf("%s (reported)\n", benchgoal::goalLine("window peak memory, OpenGL renderer, vs a minimal SDL OpenGL window",
                                                       openedGl.pairs.oursPeak, openedGl.pairs.peerPeak,
                                                       openedGl.pairs.peakRatio, kMemoryLimit, "MB").c_str());
    fs::remove_all(data);
    benchstart::stampPresentsWith("");
    bool ok = normal.pairs.allSucceeded && opened.pairs.allSucceeded && openedGl.pairs.allSucceeded;
    ok = ok && opening.pairs.allSucceeded && openingGl.pairs.allSucceeded;
    if (!ok) std::fprintf(stderr, "a window run did not end with status 0\n");
    return ok;
}

bool measureHeadless() {
    const fs::path data = fs::temp_directory_path() / ("sugartrail-bench-headless-" + std::to_string(getpid()));
    fs::create_directories(data);
    const fs::path script = data / "first-frame.txt";
    std::ofstream(script) << "wait 1\n";
    const Command game{gameArguments(data, {"--open", "arcade:124", "--headless", "--script", script.string()}), {}};
    const auto runs = benchstart::runAlone(game, kWarmUp, kRounds);
    std::printf("headless, start to the first frame, no screenshot (whole process, median and range of %d runs):\n", kRounds);
    printRow("ours: sugartrail --headless --open arcade:124", "whole process",
             each(runs, [](const benchstart::ProcessFigures& r) { return r.wallSeconds * 1000; }), "ms");
    std::vector<double> walls;
    bool ok = true;
    for (const auto& r : runs) walls.push_back(r.wallSeconds * 1000), ok = ok && r.exitStatus == 0;
    std::printf("%s\n", benchgoal::limitLine("4 (headless start to the first frame)", benchstart::median(walls),
                                             kHeadlessLimitMs, "ms").c_str());
    fs::remove_all(data);
    if (!ok) std::fprintf(stderr, "a headless run did not end with status 0\n");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    // Google Benchmark's options (make bench passes them to every program) mean nothing here.
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--benchmark_", 0) != 0) {
            std::fprintf(stderr, "usage: bench_startup\n");
            return 2;
        }
    const bool window = measureWindow();
    const bool headless = measureHeadless();
    return window && headless ? 0 : 1;
}
