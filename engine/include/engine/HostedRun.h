#pragma once
// A run whose frame loop belongs to a host, as on a device: the host's view
// exists with the options' size, and the host calls in once per frame and
// hands over touches and the back key as they come. The view is the offscreen
// one of headless runs (a JVM host), or the platform's window, which then
// takes its input itself (a browser page, whose animation frames run the loop). The thread that starts the run and runs its frames is the game's
// main thread; other threads reach it only through runOnMainThread.
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/Runner.h"

namespace engine {

class Application;

enum class TouchPhase { Down, Move, Up };

// Where a hosted run draws.
enum class HostView { Offscreen, Window };

class HostedRun {
public:
    explicit HostedRun(HostView view = HostView::Offscreen) : view_(view) {}

    // The application object that the library's init entry made; the engine
    // keeps it from then on, for the life of the process.
    static void adoptApplication(std::unique_ptr<Application> app);
    static Application* application();

    // Launches the adopted application. Returns kRunOk, or the failure status
    // (the reason is on stderr); without an application, kRunFailed. The
    // calling thread is the game's main thread from now until finish(); a run
    // started again after finish() begins from a clean state (the game reads
    // its player's files afresh from the new options' data folder).
    int start(const RunOptions& options);
    bool isRunning() const { return running_; }
    // One frame of `seconds`. False once the run is over (the game ended it,
    // or it never started); the host then calls finish(). A frame time that
    // is not a number, infinite or negative is refused (the frame does not
    // run; a line on stderr says so), as is a call from another thread than
    // the one that started the run.
    bool frame(double seconds);
    // Input for the next frame, in design units with y up (offscreen view only:
    // a window hears its own input).
    void touch(TouchPhase phase, float x, float y);
    void backKey();
    // The harness dump of the running game (scene, player record, what is
    // shown above every scene), as a script's "dump" writes it; "null" when
    // the run is not going.
    std::string dump() const;
    // Ends the run: the "exit" event, the scenes let go. Returns the exit status.
    int finish();

    // The entry points above but start() belong to the thread that started the
    // run: from another thread they do nothing (touch, backKey), answer as if
    // no run were going (dump: "null") or fail (frame: false; finish: kRunFailed).

private:
    // Whether the caller may drive the run; a line on stderr names the entry otherwise.
    bool onGameThread(const char* entry) const;

    HostView view_;
    bool running_ = false;
    std::thread::id gameThread_;
    std::function<std::string()> dumpDatabaseJson_;
};

}  // namespace engine
