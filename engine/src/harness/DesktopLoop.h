#pragma once
// The real-time frame loop of a desktop window: one frame per frame interval,
// sleeping in between, dt the real time since the last frame. Window events
// (closing, minimising, restoring) reach the application through the
// Director's application-event handler while frames are polled.
namespace engine {

class Backend;

class DesktopLoop {
public:
    explicit DesktopLoop(Backend& backend) : backend_(backend) {}
    // Runs until the window is closed (0) or the game ends the Director (its status).
    int run();

private:
    Backend& backend_;
};

}  // namespace engine
