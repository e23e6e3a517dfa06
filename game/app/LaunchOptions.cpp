#include "app/LaunchOptions.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "ads/AdKit.h"
#include "flow/LevelLauncher.h"
#include "state/Database.h"
#include "state/PlayerFiles.h"

namespace {

// Relative folders are taken from where the game was started, whatever the
// engine does with its working folder later.
std::string absolutePath(const std::string& path) {
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.lexically_normal().string();
}

}  // namespace

engine::RunOptions& prepareLaunch(CommandLine& commandLine, const std::string& defaultAssets) {
    engine::RunOptions& options = commandLine.run;
    if (options.assetRoots.empty()) options.assetRoots.push_back(defaultAssets);
    for (auto& root : options.assetRoots) {
        root = absolutePath(root);
        std::error_code ec;
        if (!std::filesystem::is_directory(root, ec))
            std::fprintf(stderr, "sugartrail: warning: asset folder %s does not exist\n", root.c_str());
    }
    if (!options.dataDir.empty()) options.dataDir = absolutePath(options.dataDir);
    // The boy's head, as in the desktop's menu.
    options.windowIcon = "icon.png";

    if (commandLine.open) {
        const LevelToOpen level = *commandLine.open;
        options.afterLaunch = [level] { return openLevelAtLaunch(level.mode, level.level); };
    } else if (commandLine.openGuide) {
        options.afterLaunch = openGuideAtLaunch;
    }

    // The ad kit's "full-screen ad closed" report, as a device's kit sends it:
    // handed to the main thread, so it reaches the game in the frame that follows.
    options.extraScriptCommands["adclosed"] = [] { reportAdClosedByScript(); };

    // A save that failed during the run gets its last try before the run's end.
    options.beforeExit = [] { PlayerFiles::getInstance().saveWhatIsLeft(); };

    // Dumps show the player record under "database".
    options.dumpDatabaseJson = [] { return Database::getInstance().dumpJson(); };
    return options;
}
