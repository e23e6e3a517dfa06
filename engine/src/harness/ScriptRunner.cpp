/*
 * Carries out parsed script commands one after another: run() hands each to execute(), which
 * queues input on the backend, steps the Director, or acts on the application, the clock or a
 * file. A helper returns an empty optional to go on and an exit status to stop, and that status
 * passes unchanged up to run(). The `batching_` flag links separate commands: while it is set,
 * input is queued without stepping a frame.
 */
#include "harness/ScriptRunner.h"

#include <cstdio>
#include <fstream>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Layer.h"
#include "engine/Utils.h"
#include "backend/HeadlessBackend.h"
#include "harness/SceneDump.h"

namespace engine {

// All three arguments are kept by reference and must outlive the runner. The fps must not be zero;
// 50 gives a step of 0.02 s.
ScriptRunner::ScriptRunner(Application& app, Backend& backend, const RunOptions& options)
    : app_(app), backend_(backend), options_(options), dt_(1.0 / double(options.fps)) {}

int ScriptRunner::run(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& cmd : commands) {
        // Tests whether a status is present, not whether it is nonzero: "quit" returns 0 and still
        // ends the run here.
        if (auto status = execute(cmd)) return *status;
    }
    return kRunOk;
}

std::optional<int> ScriptRunner::frames(long count) {
    Director& director = Director::getInstance();
    for (long i = 0; i < count; ++i) {
        // In the background the Director runs no frame, but the wall clock still moves.
        director.stepFrame(dt_);
        // Checked after every step, so a game that ends in frame 3 of a 120-frame wait skips the
        // other 117. A count of zero steps nothing.
        if (director.hasEnded()) return director.exitStatus();
    }
    return std::nullopt;
}

std::optional<int> ScriptRunner::inputThenFrame(InputType type, Vec2 at, int keyCode) {
    // In the background the frame does not run and the event reaches nobody.
    injectEvent(backend_, InputEvent{type, at, keyCode});
    if (batching_) return std::nullopt;
    return frames(1);
}

std::optional<int> ScriptRunner::execute(const ScriptCommand& cmd) {
    switch (cmd.op) {
    case ScriptOp::Wait:
        return frames(cmd.frames);
    case ScriptOp::Down:
        return inputThenFrame(InputType::TouchDown, cmd.a);
    case ScriptOp::Move:
        return inputThenFrame(InputType::TouchMove, cmd.a);
    case ScriptOp::Up:
        return inputThenFrame(InputType::TouchUp, cmd.a);
    case ScriptOp::Tap:
        // Outside a batch a tap takes two frames, press in the first and release in the second. In
        // a batch both wait in the queue for the same frame.
        if (auto status = inputThenFrame(InputType::TouchDown, cmd.a)) return status;
        return inputThenFrame(InputType::TouchUp, cmd.a);
    case ScriptOp::Swipe: {
        if (auto status = inputThenFrame(InputType::TouchDown, cmd.a)) return status;
        // With 4 steps from x = 0 to x = 100 the moves land on 25, 50, 75 and 100, one per frame,
        // six frames with the down and the up. The last move uses the end point itself, so
        // rounding cannot miss it. Zero steps skip the loop and its division.
        for (int i = 1; i <= cmd.steps; ++i) {
            const float t = float(i) / float(cmd.steps);
            const Vec2 at = cmd.a + (cmd.b - cmd.a) * t;
            if (auto status = inputThenFrame(InputType::TouchMove, i == cmd.steps ? cmd.b : at)) return status;
        }
        return inputThenFrame(InputType::TouchUp, cmd.b);
    }
    case ScriptOp::Moves:
        // All of them arrive in the one frame that follows, as the moves of a fast swipe between two frames.
        for (const Vec2& at : cmd.points) injectEvent(backend_, InputEvent{InputType::TouchMove, at, 0});
        if (batching_) return std::nullopt;
        return frames(1);
    case ScriptOp::Batch:
        batching_ = true;
        return std::nullopt;
    case ScriptOp::Frame:
        // The flag is cleared first, so input after this frame steps its own frames again. Without
        // a preceding "batch" this is just one frame.
        batching_ = false;
        return frames(1);
    case ScriptOp::Key:
        return inputThenFrame(InputType::KeyReleased, Vec2(), cmd.keyCode);
    case ScriptOp::Background:
        app_.applicationDidEnterBackground();
        return std::nullopt;
    case ScriptOp::Foreground:
        app_.applicationWillEnterForeground();
        return std::nullopt;
    case ScriptOp::Clock:
        return jumpClock(cmd);
    case ScriptOp::Extra:
        // Then one frame, as after a touch or a key: what the command set off shows at once.
        options_.extraScriptCommands.at(cmd.text)();
        // The command itself may end the game; asking now avoids stepping one more frame after the
        // end.
        if (Director::getInstance().hasEnded()) return Director::getInstance().exitStatus();
        return frames(1);
    case ScriptOp::Screenshot:
        return screenshot(cmd);
    case ScriptOp::Dump:
        return dump(cmd);
    case ScriptOp::Quit:
        return kRunOk;
    }
    return std::nullopt;
}

std::optional<int> ScriptRunner::jumpClock(const ScriptCommand& cmd) {
    // The same bounds as --clock: a jump that leaves 1970 to the year 9999 is a
    // bad line, and the clock stays where it was.
    Director& director = Director::getInstance();
    // Checked before the clock is touched. A clock at 100 with a jump of -200 would land on -100
    // and is refused, while landing exactly on 0 or on the upper bound is accepted.
    const double landing = double(director.wallClock()) + cmd.seconds;
    if (landing < 0 || landing > kLatestWallClock)
        return fail(cmd, "clock " + format("%+.0f", cmd.seconds) +
                             " takes the wall clock outside 1970 to the year 9999");
    director.advanceWallClock(cmd.seconds);
    return std::nullopt;
}

std::optional<int> ScriptRunner::screenshot(const ScriptCommand& cmd) {
    Image image;
    if (!backend_.readFrame(image) || image.width <= 0 || image.height <= 0)
        return fail(cmd, "screenshot: no frame has been drawn yet (wait 1 first)");
    if (!encodePng(image, cmd.text)) return fail(cmd, "screenshot: cannot write " + cmd.text);
    return std::nullopt;
}

std::optional<int> ScriptRunner::dump(const ScriptCommand& cmd) {
    // The JSON is built before the file is opened, so an existing dump is not truncated until the
    // new text is ready. The database callback is optional.
    const std::string json =
        dumpRunningGame(options_.dumpDatabaseJson ? options_.dumpDatabaseJson() : std::string());
    std::ofstream file(cmd.text, std::ios::binary | std::ios::trunc);
    file << json << '\n';
    // close() flushes, so a write error that shows up only then is caught by the test below, as is
    // a failed open.
    file.close();
    if (!file) return fail(cmd, "dump: cannot write " + cmd.text);
    return std::nullopt;
}

// Returns a filled optional, so a caller can write "return fail(...)" and the run stops there.
std::optional<int> ScriptRunner::fail(const ScriptCommand& cmd, const std::string& why) {
    std::fprintf(stderr, "line %d: %s\n", cmd.line, why.c_str());
    return kRunBadInput;
}

}  // namespace engine
