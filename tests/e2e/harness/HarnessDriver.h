#pragma once
// Drives the game binary the way a test of a whole flow needs it: a fresh
// folder per run (data folder, script, outputs), the script written there, the
// game run headless with TZ=UTC, and its dumps and event log read back as JSON.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DumpQuery.h"

namespace e2e {

struct GameRun {
    int status = -1;          // the process exit status
    std::string errors;       // what it wrote on stderr
    std::filesystem::path dir;  // the run's folder; relative file names in scripts land here
    // The largest resident memory, in kilobytes, of any game this test program
    // has run so far (each test runs in its own program under ctest).
    long peakResidentKb = 0;
};

// How a run is held in check and what it finds around it.
struct RunSetup {
    // Killed after this long when it has not ended: a hang fails the test
    // instead of holding up the whole suite.
    int killAfterSeconds = 120;
    std::vector<std::string> environment;  // NAME=value pairs
    // A command the game is started through, such as {"prlimit", "--fsize=64"}.
    std::vector<std::string> launcher;
};

// A fresh empty folder under the system's temporary folder, named after the running test;
// removed when the test process ends with every test passed, kept after a failure. A
// `purpose` names a folder of its own beside it ("Suite.Test.buttons"), for a run made to
// find something out before the test's own runs.
std::filesystem::path freshFolder(const std::string& purpose = "");

// Runs `sugartrail --headless --data-dir DIR/data --script DIR/script.txt ARGS...`
// with DIR as the working folder, so "dump d.json" writes DIR/d.json.
GameRun runHeadless(const std::filesystem::path& dir, const std::string& script,
                    const std::vector<std::string>& extraArgs = {});

// Runs the binary with exactly these arguments (for argument errors).
GameRun runWithArgs(const std::filesystem::path& dir, const std::vector<std::string>& args);

// Runs the binary with these arguments, held in check as the setup says.
GameRun runWithSetup(const std::filesystem::path& dir, const std::vector<std::string>& args, const RunSetup& setup);

// The arguments of a headless run of this script in DIR, as runHeadless gives them.
std::vector<std::string> headlessArgs(const std::filesystem::path& dir, const std::string& script,
                                      const std::vector<std::string>& extraArgs = {});

// Runs the binary in a window on a virtual X screen of 1280 x 720 at 24 bits
// (xvfb-run), with extra environment settings such as "SDL_RENDER_DRIVER=software".
GameRun runInWindow(const std::filesystem::path& dir, const std::vector<std::string>& args,
                    const std::vector<std::string>& environment);

// The whole file as it is on disk; empty when it cannot be read.
std::string readText(const std::filesystem::path& file);

nlohmann::json readJson(const std::filesystem::path& file);
// One JSON object per line.
std::vector<nlohmann::json> readJsonLines(const std::filesystem::path& file);

// The diagnostic lines of a run, from its event log's "log" events: their
// text, one per line, as the game also wrote them on stderr.
std::string loggedText(const std::vector<nlohmann::json>& events);
std::string loggedText(const std::filesystem::path& eventLog);

// Width and height from a PNG file's header; {0, 0} when it is not a PNG.
std::pair<int, int> pngSize(const std::filesystem::path& file);

}  // namespace e2e
