// The desktop entry point: reads the command line and hands the application
// object to the engine's runner (a window, or a headless scripted run).
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "ads/AdKit.h"
#include "app/AppDelegate.h"
#include "app/CommandLine.h"
#include "app/LaunchOptions.h"
#include "engine/Runner.h"
#include "engine/Utils.h"

#ifndef SUGARTRAIL_DEFAULT_ASSETS
#define SUGARTRAIL_DEFAULT_ASSETS "assets"
#endif

namespace {

const char* const kOptionHelp =
    "\n"
    "  --size WxH         the screen exists with this size before launch (a device);\n"
    "                     without it the window is 960x540\n"
    "  --assets DIR       an asset folder; may repeat, earlier folders win\n"
    "                     (default: the installed game's, else " SUGARTRAIL_DEFAULT_ASSETS ")\n"
    "  --data-dir DIR     where the player's progress is kept\n"
    "  --open MODE:LEVEL  start that level at once (arcade, time, dark, trap; from 0)\n"
    "  --open guide       start the guided lesson at once\n"
    "  --headless         no window: fixed frame time, driven by a script\n"
    "  --script FILE      the script of a headless run (default: standard input)\n"
    "  --fps N            frames per second of a headless run (default 60)\n"
    "  --seed N           seed of the random numbers\n"
    "  --clock EPOCH      wall clock at start, seconds since 1970 (UTC)\n"
    "  --log FILE         write the event log (JSON lines) to FILE\n"
    "  --no-render        headless without drawing; screenshots are refused\n"
    "  --ads house|none   which ads the game shows\n"
    "  --frames N         a window run ends after N frames\n";

// The assets: beside an installed program (bin/../share/games/sugartrail/assets),
// otherwise those of the build the program came from.
std::string defaultAssetRoot() {
    std::error_code ec;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto installed = program.parent_path().parent_path() / "share/games/sugartrail/assets";
        if (std::filesystem::is_directory(installed, ec)) return installed.string();
    }
    return SUGARTRAIL_DEFAULT_ASSETS;
}

}  // namespace

int main(int argc, char** argv) {
    // A file size limit or a closed standard error must not end the game: a
    // save too large for the limit fails with EFBIG and is kept for later,
    // and a log line that cannot be written is lost, not the player's game.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);

    CommandLine commandLine;
    std::string error;
    if (!parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), commandLine, error)) {
        std::fprintf(stderr, "sugartrail: %s\n%s", error.c_str(), commandLineUsage().c_str());
        return engine::kRunBadInput;
    }
    if (commandLine.help) {
        std::printf("%s%s", commandLineUsage().c_str(), kOptionHelp);
        return 0;
    }

    // The command line checked the name already.
    installAdKitNamed(commandLine.ads);
    engine::RunOptions& options = prepareLaunch(commandLine, defaultAssetRoot());

    // The desktop's app-init: one line tagged "main" naming the entry, then the application object.
    engine::debugLog("main", __func__);
    AppDelegate app(commandLine.open.has_value() || commandLine.openGuide);
    const int status = engine::run(app, options);
    if (!options.headless) engine::endProcess(status);
    return status;
}
