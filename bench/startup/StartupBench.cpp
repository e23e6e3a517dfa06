// Start-up and memory, measured as whole processes from outside, ours beside
// a peer pair by pair: the game's window from start to its first frame
// (`--frames 1`) and its peak memory beside the least an SDL program does to
// show a frame, and the headless start against its bound. The window cases
// need a display (make bench runs this program under xvfb-run).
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

constexpr int kWarmUp = 2, kRounds = 11;
// The window goals: start to first frame <= 2 x the peer, peak memory <= 1.3 x.
constexpr double kStartLimit = 2.0, kMemoryLimit = 1.3;
// Headless start to the first frame, no screenshot: at most 100 ms.
constexpr double kHeadlessLimitMs = 100;

// A window run without a sound card still opens a device, as a player's does.
const std::vector<std::string> kGameEnvironment = {"SDL_AUDIODRIVER=dummy"};

std::vector<std::string> gameArguments(const fs::path& data, std::vector<std::string> more) {
    std::vector<std::string> argv = {SUGARTRAIL_GAME_BINARY, "--assets", SUGARTRAIL_ASSET_DIR, "--data-dir",
                                     data.string(), "--size", "1280x720", "--open", "arcade:124"};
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

// One row of figures: the median, then the least and the most of the runs.
void printRuns(const char* who, const std::vector<benchstart::ProcessFigures>& runs) {
    std::vector<double> walls, peaks;
    for (const auto& r : runs) walls.push_back(r.wallSeconds * 1000), peaks.push_back(r.peakMegabytes);
    const auto [leastWall, mostWall] = std::minmax_element(walls.begin(), walls.end());
    const auto [leastPeak, mostPeak] = std::minmax_element(peaks.begin(), peaks.end());
    std::printf("  %-48s %6.1f ms (%.1f to %.1f), peak %6.1f MB (%.1f to %.1f)\n", who, benchstart::median(walls),
                *leastWall, *mostWall, benchstart::median(peaks), *leastPeak, *mostPeak);
}

bool measureWindow() {
    if (!std::getenv("DISPLAY")) {
        std::printf("goal 4 (window start to first frame): not measured here (no display)\n");
        std::printf("goal 5 (window peak memory): not measured here (no display)\n");
        return true;
    }
    const fs::path data = fs::temp_directory_path() / ("sugartrail-bench-start-" + std::to_string(getpid()));
    fs::create_directories(data);
    const Command game{gameArguments(data, {"--frames", "1"}), kGameEnvironment};
    const Command peer{{PEER_WINDOW_BINARY}, {}};
    const auto pairs = benchstart::runPairs(game, peer, kWarmUp, kRounds);
    std::printf("window, start to first frame (whole process, median and range of %d rounds, ours then the peer):\n", kRounds);
    printRuns("ours: sugartrail --open arcade:124 --frames 1", pairs.ours);
    printRuns("peer: a minimal SDL window, one frame", pairs.peer);

    // Not a goal: what one texture of the sheet's size costs a bare program.
    const std::string size = sheetSize();
    if (!size.empty()) {
        const Command textured{{PEER_WINDOW_BINARY, "--texture", size}, {}};
        const auto floor = benchstart::runPairs(textured, peer, 1, 5);
        std::printf("for comparison (not a goal): the minimal window uploading one %s texture and drawing 200 quads "
                    "from it peaks at %.1f MB, %.2f x the minimal window\n",
                    size.c_str(), floor.oursPeak, floor.peakRatio);
    }
    std::printf("%s\n", benchgoal::goalLine("4 (window, start to first frame vs a minimal SDL window)",
                                            pairs.oursWall * 1000, pairs.peerWall * 1000, pairs.wallRatio,
                                            kStartLimit, "ms").c_str());
    std::printf("%s\n", benchgoal::goalLine("5 (window, peak memory vs a minimal SDL OpenGL window)", pairs.oursPeak,
                                            pairs.peerPeak, pairs.peakRatio, kMemoryLimit, "MB").c_str());
    fs::remove_all(data);
    if (!pairs.allSucceeded) std::fprintf(stderr, "a window run did not end with status 0\n");
    return pairs.allSucceeded;
}

bool measureHeadless() {
    const fs::path data = fs::temp_directory_path() / ("sugartrail-bench-headless-" + std::to_string(getpid()));
    fs::create_directories(data);
    const fs::path script = data / "first-frame.txt";
    std::ofstream(script) << "wait 1\n";
    const Command game{gameArguments(data, {"--headless", "--script", script.string()}), {}};
    const auto runs = benchstart::runAlone(game, kWarmUp, kRounds);
    std::printf("headless, start to the first frame, no screenshot (whole process, median and range of %d runs):\n", kRounds);
    printRuns("ours: sugartrail --headless --open arcade:124", runs);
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
