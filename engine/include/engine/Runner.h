#pragma once
// Runs an application: picks the backend (a desktop window or the headless
// offscreen target), prepares files, randomness, clock and log, launches the
// application and drives its frame loop, on desktop in real time, headless
// from a script of touches, waits, screenshots and dumps.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Application;
class Node;

struct RunOptions {
    // The device case: the view exists with this size before launch.
    std::optional<int> width, height;
    // Asset roots, earlier roots win.
    std::vector<std::string> assetRoots;
    // The writable folder; empty = the per-user data folder of the platform.
    std::string dataDir;
    // No window: fixed frame time, offscreen drawing, driven by the script.
    bool headless = false;
    // Script file for headless runs; empty = read the script from standard input.
    std::string scriptFile;
    // Frames per second of a headless run: every frame lasts exactly 1/fps.
    int fps = 60;
    // Seed of the engine's random numbers; headless runs without one use 1,
    // desktop runs a fresh seed.
    std::optional<unsigned long long> seed;
    // Wall clock at start, seconds since the epoch (default: the system clock).
    std::optional<double> clockEpoch;
    std::string logFile;
    // A picture among the assets (PNG) that a desktop window shows as its
    // icon; empty for none.
    std::string windowIcon;
    // Headless only: skip drawing (logic only); screenshots are refused.
    bool noRender = false;
    // Window only: end the run after this many frames (0: when the window is
    // closed), for start-up measurements and smoke tests of the window.
    long windowFrames = 0;

    // Game hooks. Extra script commands without arguments (the game registers
    // "adclosed"), each followed by one frame as touches and keys are, and the
    // JSON object shown under "database" in dumps.
    std::map<std::string, std::function<void()>> extraScriptCommands;
    std::function<std::string()> dumpDatabaseJson;
    // Called once after a successful launch, before the first frame. A result
    // other than 0 ends the run with that status (the game opens a level asked
    // for on the command line here).
    std::function<int()> afterLaunch;
    // Called once when a run that launched is over, before its "exit" line:
    // the game's last try to write what it could not save earlier (the
    // process may end at once after the run, endProcess).
    std::function<void()> beforeExit;
};

// Exit statuses of run().
enum RunStatus : int {
    kRunOk = 0,          // the script ran to its end (or the window was closed)
    kRunFailed = 1,      // the application could not launch (no view, no backend)
    kRunBadInput = 2,    // a bad argument or script line; the message is on stderr
};

// Launches the application and runs it until the script ends, the window is
// closed or the game ends the Director. Returns the process exit status: 0 at
// the end of the script, 2 for a bad script line, the game's own status when it
// ends the Director. Writes the "exit" event to the log.
int run(Application& app, const RunOptions& options);

// Ends the process with `status` at once, once a window run has finished.
// Everything the game keeps was written as it happened (saves, the event log,
// whose "exit" line run() wrote), so the sound device, the renderer and the
// window are left to the system instead of being closed one by one: closing
// the sound device waits for its buffers to drain and the driver takes its
// time to let go, long after the player saw the window close.
[[noreturn]] void endProcess(int status);

// The JSON of one node and its subtree, as in the harness dump.
std::string dumpNodeJson(const Node& node);

}  // namespace engine
