#pragma once
// A run whose frame loop belongs to a host, as on a device: the host's view
// (here the offscreen one of headless runs) exists with the options' size, and
// the host calls in once per frame and hands over touches and the back key as
// they come. The thread that starts the run and runs its frames is the game's
// main thread; other threads reach it only through runOnMainThread.
#include <memory>

#include "engine/Runner.h"

namespace engine {

class Application;

enum class TouchPhase { Down, Move, Up };

class HostedRun {
public:
    // The application object that the library's init entry made; the engine
    // keeps it from then on, for the life of the process.
    static void adoptApplication(std::unique_ptr<Application> app);
    static Application* application();

    // Launches the adopted application. Returns kRunOk, or the failure status
    // (the reason is on stderr); without an application, kRunFailed.
    int start(const RunOptions& options);
    bool isRunning() const { return running_; }
    // One frame of `seconds`. False once the run is over (the game ended it,
    // or it never started); the host then calls finish().
    bool frame(double seconds);
    // Input for the next frame, in design units with y up.
    void touch(TouchPhase phase, float x, float y);
    void backKey();
    // Ends the run: the "exit" event, the scenes let go. Returns the exit status.
    int finish();

private:
    bool running_ = false;
};

}  // namespace engine
