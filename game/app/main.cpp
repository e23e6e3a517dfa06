// The desktop entry point: reads the command line and hands the application
// object to the engine's runner (a window, or a headless scripted run).
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "ads/AdManager.h"
#include "app/AppDelegate.h"
#include "app/CommandLine.h"
#include "app/LevelLauncher.h"
#include "engine/EventLog.h"
#include "engine/Runner.h"
#include "state/Database.h"

#ifndef SUGARTRAIL_DEFAULT_ASSETS
#define SUGARTRAIL_DEFAULT_ASSETS "assets"
#endif

namespace {

const char* const kOptionHelp =
    "\n"
    "  --size WxH         the screen exists with this size before launch (a device);\n"
    "                     without it the window is 960x540\n"
    "  --assets DIR       an asset folder; may repeat, earlier folders win\n"
    "                     (default: " SUGARTRAIL_DEFAULT_ASSETS ")\n"
    "  --data-dir DIR     where the player's progress is kept\n"
    "  --open MODE:LEVEL  start that level at once (arcade, time, dark, trap; from 0)\n"
    "  --headless         no window: fixed frame time, driven by a script\n"
    "  --script FILE      the script of a headless run (default: standard input)\n"
    "  --fps N            frames per second of a headless run (default 60)\n"
    "  --seed N           seed of the random numbers\n"
    "  --clock EPOCH      wall clock at start, seconds since 1970 (UTC)\n"
    "  --log FILE         write the event log (JSON lines) to FILE\n"
    "  --no-render        headless without drawing; screenshots are refused\n"
    "  --ads house|none   which ads the game shows\n"
    "  --frames N         a window run ends after N frames\n";

// Relative folders are taken from where the game was started, whatever the
// engine does with its working folder later.
std::string absolutePath(const std::string& path) {
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.lexically_normal().string();
}

}  // namespace

int main(int argc, char** argv) {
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

    engine::RunOptions& options = commandLine.run;
    if (options.assetRoots.empty()) options.assetRoots.push_back(SUGARTRAIL_DEFAULT_ASSETS);
    for (auto& root : options.assetRoots) {
        root = absolutePath(root);
        std::error_code ec;
        if (!std::filesystem::is_directory(root, ec))
            std::fprintf(stderr, "sugartrail: warning: asset folder %s does not exist\n", root.c_str());
    }
    if (!options.dataDir.empty()) options.dataDir = absolutePath(options.dataDir);

    if (commandLine.open) {
        const LevelToOpen level = *commandLine.open;
        options.afterLaunch = [level] { return openLevelAtLaunch(level.mode, level.level); };
    }

    // The ad kit's "full-screen ad closed" report, as a device's kit sends it.
    options.extraScriptCommands["adclosed"] = [] {
        engine::EventLog::getInstance().write("ad", {{"action", "closed"}});
        AdManager::getInstance().onAdClosed();
    };

    // Dumps show the player record under "database".
    options.dumpDatabaseJson = [] { return Database::getInstance().dumpJson(); };

    AppDelegate app;
    return engine::run(app, options);
}
