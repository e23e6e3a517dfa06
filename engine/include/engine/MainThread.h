#pragma once
// The one way into the game from another thread. Work handed over here runs on
// the main thread at a fixed point of the next frame that runs: after that
// frame's input events, before its per-frame callbacks, in the order it was
// handed over. Work handed over while such work runs waits for the frame after.
// While the frame loop stands still (the game in the background) the work waits.
#include <functional>

namespace engine {

// Safe to call from any thread, the main thread included.
void runOnMainThread(std::function<void()> work);

}  // namespace engine
