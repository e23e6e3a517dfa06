// The browser page's entry points (the page's glue calls them): start the game
// on the page's canvas, run one frame per animation frame, read the running
// game as the harness dump has it (the page's read-only hook for tests), and
// finish. The game's own files are under /assets, the player's under /data
// (the browser's persistent storage, which the page keeps in step).
#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdKit.h"
#include "app/AppDelegate.h"
#include "app/CommandLine.h"
#include "app/LaunchOptions.h"
#include "engine/HostedRun.h"
#include "engine/Utils.h"

namespace {

constexpr const char* kAssets = "/assets";

engine::HostedRun& hostedRun() {
    static engine::HostedRun run(engine::HostView::Window);
    return run;
}

}  // namespace

// Starts the game on a view of width x height (the page's size at launch, on
// its side: the game is made for a screen held across). `openLevel` is a level
// to open at once ("arcade:3"), or empty. Returns 0 when the game launched,
// otherwise the exit status (the reason is on the console).
extern "C" EMSCRIPTEN_KEEPALIVE int sugartrail_start(int width, int height, const char* openLevel) {
    engine::debugLog("main", __func__);
    // The page's assets are under /assets, the player's files under /data.
    const std::vector<std::string> args = pageArguments(width, height, openLevel ? openLevel : "");
    CommandLine commandLine;
    std::string error;
    if (!parseCommandLine(args, commandLine, error)) {
        std::fprintf(stderr, "sugartrail: %s\n", error.c_str());
        return engine::kRunBadInput;
    }
    installAdKitNamed(commandLine.ads);
    if (!engine::HostedRun::application()) engine::HostedRun::adoptApplication(std::make_unique<AppDelegate>());
    engine::RunOptions& options = prepareLaunch(commandLine, kAssets);
    // A page has no window icon: its icon is the manifest's.
    options.windowIcon.clear();
    return hostedRun().start(options);
}

// One frame of that many seconds; 0 once the game has ended.
extern "C" EMSCRIPTEN_KEEPALIVE int sugartrail_frame(double seconds) { return hostedRun().frame(seconds) ? 1 : 0; }

// The harness dump of the running game, as JSON; valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* sugartrail_dump() {
    static std::string json;
    json = hostedRun().dump();
    return json.c_str();
}

// Ends the run; returns its exit status.
extern "C" EMSCRIPTEN_KEEPALIVE int sugartrail_finish() { return hostedRun().finish(); }
