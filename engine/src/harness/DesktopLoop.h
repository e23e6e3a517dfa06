#pragma once
// The real-time frame loop of a desktop window: one frame per frame interval,
// sleeping in between, dt the real time since the last frame. Window events
// (closing, minimising, restoring) reach the application through the
// Director's application-event handler while frames are polled.
namespace engine {

class Backend;

class DesktopLoop {
public:
    // frameLimit > 0 ends the loop (status 0) after that many frames.
    DesktopLoop(Backend& backend, long frameLimit) : backend_(backend), frameLimit_(frameLimit) {}
    // Runs until the window is closed (0) or the game ends the Director (its status).
    int run();

private:
    Backend& backend_;
    long frameLimit_;
};

}  // namespace engine
