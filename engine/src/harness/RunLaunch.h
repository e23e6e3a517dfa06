#pragma once
// The start and the end that every way of running the game shares: a scripted
// or windowed run (run()) and a run whose loop belongs to a host (HostedRun).
#include "engine/Runner.h"

namespace engine {

class Application;

// Opens the options' event log, if any. False when it cannot be written (the
// reason is on stderr): a run asked to keep a log must keep it.
bool openRunLog(const RunOptions& options);

// Files, randomness, the backend (headless or a window, by the options), the
// clock (following frames or the system's), the device's view when the options
// give a size, then the application's launch and the options' afterLaunch.
// Returns kRunOk, or the status to finish with (the reason is on stderr).
int launchRun(Application& app, const RunOptions& options, bool clockFollowsFrames);

// Writes the "exit" event and lets go of the run's scenes and pictures while
// the backend still exists. Returns `status`.
int finishRun(int status);

}  // namespace engine
