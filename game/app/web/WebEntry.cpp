// The browser page's entry points (the page's glue calls them): start the game
// on the page's canvas, run one frame per animation frame, read the running
// game as the harness dump has it (the page's read-only hook for tests), and
// finish. The game's own files are under /assets, the player's under /data
// (the browser's persistent storage, which the page keeps in step).
#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdKit.h"
#include "app/AppDelegate.h"
#include "app/CommandLine.h"
#include "app/LaunchOptions.h"
#include "common/PictureHelpers.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/HostedRun.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Utils.h"
#include "flow/LevelLauncher.h"
#include "screens/LoadingScreen.h"
#include "screens/SplashScreen.h"
#include "screens/StartScreen.h"
#include "state/PlayerFiles.h"

namespace {

constexpr const char* kAssets = "/assets";

std::string& launchNote() {
    static std::string note;
    return note;
}

engine::HostedRun& hostedRun() {
    static engine::HostedRun run(engine::HostView::Window);
    return run;
}

}  // namespace

// Starts the game on a view of width x height (the page's size at launch, on
// its side: the game is made for a screen held across). `openLevel` is a level
// to open at once ("arcade:3"), or empty. With `partsToCome` the page fetches
// the assets in parts after the first frame (the title's, then the rest, then
// the sounds), and says when each is in (below). Returns 0 when the game launched, otherwise the
// exit status (the reason is on the console).
extern "C" EMSCRIPTEN_KEEPALIVE int sugartrail_start(int width, int height, const char* openLevel, int partsToCome) {
    engine::debugLog("main", __func__);
    launchNote().clear();
    if (partsToCome) {
        engine::Files& files = engine::Files::getInstance();
        files.expectAssets(kTitleAssets);
        files.expectAssets(kOtherAssets);
        engine::Audio::getInstance().soundsArriveLater();
    }
    // The page's assets are under /assets, the player's files under /data; a
    // level the address asks for is judged below, not handed to the command line.
    const std::vector<std::string> args = pageArguments(width, height, "");
    CommandLine commandLine;
    std::string error;
    if (!parseCommandLine(args, commandLine, error)) {
        engine::logFormat(engine::LogCategory::Harness, "sugartrail: %s", error.c_str());
        return engine::kRunBadInput;
    }
    // The level the address asks for, if it names one the player has open;
    // anything else is said, and the game opens on its title as ever.
    const std::string request = openLevel ? openLevel : "";
    std::optional<LevelToOpen> level;
    bool guide = false;
    if (!request.empty()) {
        CommandLine asked;
        if (!parseCommandLine({"--open", request}, asked, error))
            launchNote() = "The address asks for the level \"" + request + "\", which is no level of the game";
        level = asked.open;
        guide = asked.openGuide;
    }
    installAdKitNamed(commandLine.ads);
    if (!engine::HostedRun::application()) engine::HostedRun::adoptApplication(std::make_unique<AppDelegate>());
    engine::RunOptions& options = prepareLaunch(commandLine, kAssets);
    // A page has no window icon: its icon is the manifest's.
    options.windowIcon.clear();
    if (guide) options.afterLaunch = openGuideAtLaunch;
    if (level) {
        // Checked once the game has launched: the player's progress is read then.
        options.afterLaunch = [level = *level] {
            const std::string why = whyLevelIsNotOpen(level.mode, level.level);
            if (why.empty()) return openLevelAtLaunch(level.mode, level.level);
            launchNote() = "The address asks for " + level.mode + ":" + std::to_string(level.level) + ", but " + why;
            return int(engine::kRunOk);
        };
    }
    const int status = hostedRun().start(options);
    if (!launchNote().empty()) {
        launchNote() += ": the game opens on its title.";
        engine::logFormat(engine::LogCategory::Harness, "sugartrail: %s", launchNote().c_str());
    }
    return status;
}

// What the page should tell the player about the start (a level asked for
// that did not open), or empty; valid until the next start.
extern "C" EMSCRIPTEN_KEEPALIVE const char* sugartrail_launch_note() { return launchNote().c_str(); }

// One frame of that many seconds; 0 once the game has ended.
extern "C" EMSCRIPTEN_KEEPALIVE int sugartrail_frame(double seconds) { return hostedRun().frame(seconds) ? 1 : 0; }

// The harness dump of the running game, as JSON; valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* sugartrail_dump() {
    static std::string json;
    json = hostedRun().dump();
    return json.c_str();
}

// A part of the assets (the pack of that name: title.pack, then
// assets.pack) is in the file system, its fonts and pictures prepared: the
// screens that need it may open.
extern "C" EMSCRIPTEN_KEEPALIVE void sugartrail_assets_arrived(const char* part) {
    if (part) engine::Files::getInstance().assetsArrived(part);
}

// The sounds are in the file system (or will not come): what the game asked
// for meanwhile is heard from now on.
extern "C" EMSCRIPTEN_KEEPALIVE void sugartrail_sounds_arrived() { engine::Audio::getInstance().soundsArrived(); }

// 1 once the studio logo has made way for the title (or a level opened at
// once): the page fetches the rest of the assets from then on.
extern "C" EMSCRIPTEN_KEEPALIVE int sugartrail_title_is_up() {
    const engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (!scene) return 0;
    for (const engine::Node* child : scene->getChildren())
        if (dynamic_cast<const SplashScreen*>(child)) return 0;
    return 1;
}

// 1 when the running screen is one where the game's back key ends the game
// (the studio logo, the title, the main menu): there the phone's back gesture
// may leave the page, as it leaves an app. 0 inside the game.
extern "C" EMSCRIPTEN_KEEPALIVE int sugartrail_back_leaves() {
    const engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (!scene) return 1;
    for (const engine::Node* child : scene->getChildren())
        if (dynamic_cast<const SplashScreen*>(child) || dynamic_cast<const LoadingScreen*>(child) ||
            dynamic_cast<const StartScreen*>(child))
            return 1;
    return 0;
}

// The page's store of the player's folder in the browser's storage failed
// (`why` in a few words) or, with an empty `why`, works again: the game tells
// the player as it does when a save of its own fails.
extern "C" EMSCRIPTEN_KEEPALIVE void sugartrail_saving_trouble(const char* why) {
    if (why && *why)
        PlayerFiles::getInstance().tellCannotSave(why);
    else
        PlayerFiles::getInstance().savingWorks();
}

// Ends the run; returns its exit status.
extern "C" EMSCRIPTEN_KEEPALIVE int sugartrail_finish() { return hostedRun().finish(); }
