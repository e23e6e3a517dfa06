#include "engine/Runner.h"

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/EventLog.h"
#include "engine/Files.h"
#include "engine/Ref.h"
#include "engine/Texture.h"
#include "engine/Utils.h"
#include "harness/DesktopLoop.h"
#include "backend/Backend.h"
#include "harness/ScriptParser.h"
#include "harness/ScriptRunner.h"
#include "harness/RunLaunch.h"

namespace engine {
namespace {

// Textures, sounds and the window belong to the backend, and the engine's
// caches may still hold them while the process winds down, so the backend
// lives until the very end of the process.
std::unique_ptr<Backend>& processBackend() {
    static std::unique_ptr<Backend> backend;
    return backend;
}

}  // namespace

// Every way out of a run: the exit event, then the game's scenes and the
// caches' pictures are let go while the backend that holds their pixels still
// exists, so nothing of the run outlives it. Later window events have nobody
// to tell.
int finishRun(int status) {
    EventLog::getInstance().writeRaw("exit", "\"code\": " + std::to_string(status));
    Director& director = Director::getInstance();
    director.setAppEventHandler(nullptr);
    director.reset();
    SpriteFrameCache::getInstance().removeAll();
    TextureCache::getInstance().removeAll();
    AutoreleasePool::current().drain();
    return status;
}

namespace {

bool readScript(const std::string& file, std::string& text) {
    if (file.empty()) {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return true;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

// The window's icon from the assets; a picture that cannot be read leaves the
// desktop's own icon and one line saying why.
void giveWindowIcon(Backend& backend, const std::string& picture) {
    const std::string bytes = Files::getInstance().getStringFromFile(picture);
    Image icon;
    std::string error;
    if (bytes.empty() || !decodeImage(bytes, icon, error)) {
        std::fprintf(stderr, "no window icon: cannot read %s %s\n", picture.c_str(), error.c_str());
        return;
    }
    backend.setWindowIcon(icon);
}

double systemEpochSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

bool openRunLog(const RunOptions& options) {
    if (options.logFile.empty()) return true;
    EventLog::getInstance().open(options.logFile);
    return EventLog::getInstance().isOpen();
}

int launchRun(Application& app, const RunOptions& options, bool clockFollowsFrames) {
    Files& files = Files::getInstance();
    files.setSearchRoots(options.assetRoots);
    files.setWritablePath(options.dataDir.empty() ? defaultDataDir() : options.dataDir);
    // A data folder named on the command line that cannot be made would lose
    // every save of the run without a word.
    if (!options.dataDir.empty() && !files.isDirectoryExist(files.getWritablePath())) {
        std::fprintf(stderr, "cannot create the data folder %s\n", options.dataDir.c_str());
        return kRunBadInput;
    }

    if (options.seed) seedRandom(*options.seed);
    else seedRandom(options.headless ? 1 : std::random_device{}());

    // A later run in the same process replaces the backend of the one before:
    // the Director lets go of it first, so it never asks a backend that is gone.
    Director::getInstance().setBackend(nullptr);
    auto& backend = processBackend();
    backend = options.headless ? makeHeadlessBackend(!options.noRender) : makeWindowBackend();
    if (!backend) {
        std::fprintf(stderr, "no %s backend is available\n", options.headless ? "headless" : "window");
        return kRunFailed;
    }
    // Asked before any view exists: the device case opens one below, the game at launch.
    backend->setContextAttributes(app.contextAttributes());
    if (!options.headless && !options.windowIcon.empty()) giveWindowIcon(*backend, options.windowIcon);
    Director& director = Director::getInstance();
    director.setBackend(backend.get());
    director.setDrawingEnabled(!options.noRender);
    // Closing, minimising and restoring the window go through the application
    // object. The music is the platform's own part of going away, as on a
    // phone: it pauses while the game is in the background and comes back with it.
    auto musicPausedAway = std::make_shared<bool>(false);
    director.setAppEventHandler([&app, &director, musicPausedAway](AppEvent event) {
        Audio& audio = Audio::getInstance();
        switch (event) {
        case AppEvent::Background:
            if (!director.isAnimating()) break;
            app.applicationDidEnterBackground();
            *musicPausedAway = audio.isBackgroundMusicPlaying();
            if (*musicPausedAway) audio.pauseBackgroundMusic();
            break;
        case AppEvent::Foreground:
            if (director.isAnimating()) break;
            if (*musicPausedAway) audio.resumeBackgroundMusic();
            *musicPausedAway = false;
            app.applicationWillEnterForeground();
            break;
        case AppEvent::Quit:
            director.end(kRunOk);
            break;
        }
    });

    director.setWallClock(options.clockEpoch.value_or(systemEpochSeconds()), clockFollowsFrames);

    // The device case: the screen exists before the game starts.
    if (options.width && options.height) {
        director.createView("Sugar Trail", *options.width, *options.height);
        if (!director.hasView()) {
            std::fprintf(stderr, "cannot open a %dx%d view\n", *options.width, *options.height);
            return kRunFailed;
        }
    }

    if (!app.applicationDidFinishLaunching()) {
        std::fprintf(stderr, "the game could not launch\n");
        return kRunFailed;
    }
    if (options.afterLaunch) {
        if (const int status = options.afterLaunch(); status != 0) return status;
    }
    return kRunOk;
}

int run(Application& app, const RunOptions& options) {
    // A run asked to keep a log must keep it: without one its checks would read nothing.
    if (!openRunLog(options)) return finishRun(kRunBadInput);

    // A headless script is read and checked whole before anything starts.
    std::vector<ScriptCommand> script;
    if (options.headless) {
        std::string text, error;
        if (!readScript(options.scriptFile, text)) {
            std::fprintf(stderr, "cannot read the script %s\n", options.scriptFile.c_str());
            return finishRun(kRunBadInput);
        }
        ScriptParseContext context;
        context.fps = options.fps;
        context.rendering = !options.noRender;
        for (const auto& [name, command] : options.extraScriptCommands) context.extraCommands.insert(name);
        if (!parseScript(text, context, script, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return finishRun(kRunBadInput);
        }
    }

    // Headless time moves only with frames and script commands; a window follows the system clock.
    if (const int status = launchRun(app, options, options.headless); status != kRunOk) return finishRun(status);
    Director& director = Director::getInstance();
    if (director.hasEnded()) return finishRun(director.exitStatus());

    Backend& backend = *director.backend();
    const int status =
        options.headless ? ScriptRunner(app, backend, options).run(script)
                         : DesktopLoop(backend, options.windowFrames).run();
    if (options.beforeExit) options.beforeExit();
    return finishRun(status);
}

void endProcess(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace engine
