#pragma once
// Plays a parsed headless script against the launched application: every frame
// lasts exactly 1/fps, touches and keys are queued on the headless backend for
// the next frame (or, in a batch, all for one frame), and going to the background goes through the application
// object, so frames stop until it comes back while the wall clock keeps moving.
#include <optional>
#include <vector>

#include "engine/Runner.h"
#include "harness/ScriptCommand.h"

namespace engine {

class Application;
class Backend;
enum class InputType;

class ScriptRunner {
public:
    ScriptRunner(Application& app, Backend& backend, const RunOptions& options);

    // Returns the exit status: 0 at the end of the script or at "quit", the
    // game's own status when it ends the Director, 2 when a command fails (the
    // message, with its line number, is on stderr).
    int run(const std::vector<ScriptCommand>& commands);

private:
    // Each returns the exit status when the run is over, nothing to go on.
    std::optional<int> execute(const ScriptCommand& cmd);
    std::optional<int> frames(long count);
    // The event is queued; outside a batch its frame runs at once.
    std::optional<int> inputThenFrame(InputType type, Vec2 at, int keyCode = 0);
    std::optional<int> jumpClock(const ScriptCommand& cmd);
    std::optional<int> screenshot(const ScriptCommand& cmd);
    std::optional<int> dump(const ScriptCommand& cmd);
    std::optional<int> fail(const ScriptCommand& cmd, const std::string& why);

    Application& app_;
    Backend& backend_;
    const RunOptions& options_;
    double dt_;  // exactly 1/fps: the wall clock adds it up
    // Between "batch" and "frame" the touches and keys only queue up, to
    // arrive together as they do from a fast finger or mouse.
    bool batching_ = false;
};

}  // namespace engine
