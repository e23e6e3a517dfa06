#pragma once
// The real-time frame loop of a desktop window: one frame per frame interval,
// sleeping in between, dt the real time since the last frame. Minimising the
// window sends the application to the background, restoring brings it back.
namespace engine {

class Application;
class InputFeedBackend;

class DesktopLoop {
public:
    DesktopLoop(Application& app, InputFeedBackend& feed) : app_(app), feed_(feed) {}
    // Runs until the window is closed (0) or the game ends the Director (its status).
    int run();

private:
    // Hands touches and keys on; answers false when the window was closed.
    bool handleSystemEvents();

    Application& app_;
    InputFeedBackend& feed_;
    double lastFrame_ = 0;
};

}  // namespace engine
