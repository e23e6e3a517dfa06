/*
 * Runs the game for a host that owns the loop: start launches the adopted application, frame steps
 * the Director by the seconds the host gives, and touch and backKey inject events for a later
 * frame to pick up. start records the calling thread, and frame, touch, backKey, dump and finish
 * refuse to work outside a live run or on another thread.
 */
#include "engine/HostedRun.h"

#include <cmath>
#include <cstdio>

#include "backend/Backend.h"
#include "backend/HeadlessBackend.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "harness/RunLaunch.h"
#include "harness/SceneDump.h"

namespace engine {

namespace {
std::unique_ptr<Application>& adopted() {
    static std::unique_ptr<Application> app;
    return app;
}
}  // namespace

// The application adopted before is destroyed here, so a pointer taken earlier from application()
// no longer holds.
void HostedRun::adoptApplication(std::unique_ptr<Application> app) { adopted() = std::move(app); }

Application* HostedRun::application() { return adopted().get(); }

bool HostedRun::onGameThread(const char* entry) const {
    if (std::this_thread::get_id() == gameThread_) return true;
    std::fprintf(stderr, "sugartrail: %s was called from another thread than the game's; ignored\n", entry);
    return false;
}

int HostedRun::start(const RunOptions& options) {
    // A second start leaves the live run alone: it returns before finishRun could tear down the
    // scenes.
    if (running_ || !application()) return kRunFailed;
    gameThread_ = std::this_thread::get_id();
    if (!openRunLog(options)) return finishRun(kRunBadInput);
    RunOptions hosted = options;
    // The host owns the loop; the view is ours offscreen, or the platform's window.
    hosted.headless = view_ == HostView::Offscreen;
    // The host's clock is the system's, as on a device.
    if (const int status = launchRun(*application(), hosted, false); status != kRunOk) return finishRun(status);
    // Reached only after a good launch, so after a failed start frame and finish still see no run.
    dumpDatabaseJson_ = options.dumpDatabaseJson;
    running_ = true;
    return kRunOk;
}

bool HostedRun::frame(double seconds) {
    Director& director = Director::getInstance();
    if (!running_ || !onGameThread("frame") || director.hasEnded()) return false;
    // A frame of no time, or of a time that is no time at all, would stop or
    // break every clock of the game for good.
    if (!std::isfinite(seconds) || seconds < 0) {
        std::fprintf(stderr, "sugartrail: a frame of %g seconds is refused\n", seconds);
        // Still true, since the game goes on: the host drops this one frame and keeps calling.
        return true;
    }
    director.stepFrame(seconds);
    return !director.hasEnded();
}

void HostedRun::touch(TouchPhase phase, float x, float y) {
    Backend* backend = Director::getInstance().backend();
    if (!running_ || !backend || !onGameThread("touch")) return;
    const InputType type = phase == TouchPhase::Down ? InputType::TouchDown
                           : phase == TouchPhase::Move ? InputType::TouchMove
                                                       : InputType::TouchUp;
    injectEvent(*backend, InputEvent{type, Vec2(x, y), 0});
}

void HostedRun::backKey() {
    Backend* backend = Director::getInstance().backend();
    if (!running_ || !backend || !onGameThread("backKey")) return;
    injectEvent(*backend, InputEvent{InputType::KeyReleased, Vec2(), KEY_BACK});
}

std::string HostedRun::dump() const {
    if (!running_ || !onGameThread("dump")) return "null";
    return dumpRunningGame(dumpDatabaseJson_ ? dumpDatabaseJson_() : std::string());
}

int HostedRun::finish() {
    if (!running_ || !onGameThread("finish")) return kRunFailed;
    // Cleared first, so a second finish returns kRunFailed and writes no second exit event.
    running_ = false;
    Director& director = Director::getInstance();
    return finishRun(director.hasEnded() ? director.exitStatus() : kRunOk);
}

}  // namespace engine
