#include "engine/HostedRun.h"

#include "backend/Backend.h"
#include "backend/HeadlessBackend.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "harness/RunLaunch.h"

namespace engine {

namespace {
std::unique_ptr<Application>& adopted() {
    static std::unique_ptr<Application> app;
    return app;
}
}  // namespace

void HostedRun::adoptApplication(std::unique_ptr<Application> app) { adopted() = std::move(app); }

Application* HostedRun::application() { return adopted().get(); }

int HostedRun::start(const RunOptions& options) {
    if (running_ || !application()) return kRunFailed;
    if (!openRunLog(options)) return finishRun(kRunBadInput);
    RunOptions hosted = options;
    hosted.headless = true;  // the host owns the view and the loop; ours is the offscreen one
    // The host's clock is the system's, as on a device.
    if (const int status = launchRun(*application(), hosted, false); status != kRunOk) return finishRun(status);
    running_ = true;
    return kRunOk;
}

bool HostedRun::frame(double seconds) {
    Director& director = Director::getInstance();
    if (!running_ || director.hasEnded()) return false;
    director.stepFrame(seconds);
    return !director.hasEnded();
}

void HostedRun::touch(TouchPhase phase, float x, float y) {
    Backend* backend = Director::getInstance().backend();
    if (!running_ || !backend) return;
    const InputType type = phase == TouchPhase::Down ? InputType::TouchDown
                           : phase == TouchPhase::Move ? InputType::TouchMove
                                                       : InputType::TouchUp;
    injectEvent(*backend, InputEvent{type, Vec2(x, y), 0});
}

void HostedRun::backKey() {
    Backend* backend = Director::getInstance().backend();
    if (!running_ || !backend) return;
    injectEvent(*backend, InputEvent{InputType::KeyReleased, Vec2(), KEY_BACK});
}

int HostedRun::finish() {
    if (!running_) return kRunFailed;
    running_ = false;
    Director& director = Director::getInstance();
    return finishRun(director.hasEnded() ? director.exitStatus() : kRunOk);
}

}  // namespace engine
