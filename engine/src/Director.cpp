// The frame loop, the running scene and scene changes.
#include "engine/Director.h"

#include <cmath>
#include <ctime>
#include <memory>
#include <vector>

#include "backend/Backend.h"
#include "engine/EventLog.h"
#include "engine/Layer.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "MainThreadQueue.h"
#include "MessageBox.h"
#include "scene/ActionManager.h"
#include "scene/InputDispatcher.h"
#include "scene/Scheduler.h"
#include "scene/Transition.h"

namespace engine {

const char* transitionName(TransitionKind kind) {
    switch (kind) {
        case TransitionKind::None: return "none";
        case TransitionKind::PageTurnForward: return "page-turn-forward";
        case TransitionKind::PageTurnBackward: return "page-turn-backward";
        case TransitionKind::TurnOffTiles: return "turn-off-tiles";
        case TransitionKind::SlideInFromLeft: return "slide-in-left";
        case TransitionKind::RotateAndZoom: return "rotate-zoom";
        case TransitionKind::FlipAboutVerticalAxis: return "flip-x";
    }
    return "none";
}

struct Director::Impl {
    Backend* backend = nullptr;
    std::unique_ptr<Renderer> renderer;
    Size designSize;
    Color clearColor = Color::black();
    bool drawing = true;

    Scene* running = nullptr;  // retained
    struct Pending {
        Scene* scene = nullptr;  // retained
        TransitionKind kind = TransitionKind::None;
        float duration = 0;
    } pending;
    Transition transition;  // its incoming scene is retained while it runs

    bool animating = true;
    uint64_t frame = 0;
    bool ended = false;
    int status = 0;
    bool keyboardUsed = false;

    // Wall clock: the system's, or a set value that follows frames, or the
    // system's shifted by what was set and advanced. A clock that follows
    // frames keeps the time since it was set apart from the epoch, summed with
    // its rounding error carried along: added one frame at a time onto a
    // number as large as an epoch, 1/60 s loses a little every frame, and ten
    // seconds of frames would read as nine.
    bool clockSet = false, clockFollowsFrames = false;
    double clockValue = 0, clockOffset = 0;
    double clockElapsed = 0, clockElapsedError = 0;
    double framesElapsed = 0;  // every frame's time since the process began; never reset
    void advanceFollowedClock(double seconds);

    InputDispatcher input;
    // The top node and its own listeners, asked before the message box and the scene.
    Node* top = nullptr;  // retained and running from its first use to the next reset
    InputDispatcher topInput;
    bool touchSwallowedByTop = false;
    bool touchSwallowedByMessageBox = false;
    std::vector<InputEvent> events;
    std::function<void(AppEvent)> appHandler;

    // The scene change, applied between the actions and the drawing of a frame.
    void applyPendingScene();
    void finishTransition();
};

Director::Director() : impl_(new Impl()) {}

Director& Director::getInstance() {
    static Director director;
    return director;
}

// --- view ------------------------------------------------------------------------------

bool Director::hasView() const { return impl().backend && impl().backend->hasView(); }

void Director::createView(const std::string& title, int width, int height) {
    if (!impl().backend) return;
    // The design resolution is the view's size; a view that did not open leaves it unset.
    if (impl().backend->openView(title, width, height)) setDesignResolution(Size(float(width), float(height)));
}

Size Director::getWindowSize() const {
    if (impl().designSize.width > 0) return impl().designSize;
    if (hasView()) return getFrameSize();
    return Size();
}

Size Director::getFrameSize() const {
    if (!hasView()) return Size();
    return Size(float(impl().backend->viewWidth()), float(impl().backend->viewHeight()));
}

void Director::setDesignResolution(Size s) {
    impl().designSize = s;
    if (impl().backend) impl().backend->setDesignSize(int(std::lround(s.width)), int(std::lround(s.height)));
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0) interval_ = seconds;
}

Backend* Director::backend() const { return impl().backend; }

void Director::setBackend(Backend* backend) {
    impl().backend = backend;
    impl().renderer = backend ? std::make_unique<Renderer>(*backend) : nullptr;
}

Renderer* Director::renderer() const { return impl().renderer.get(); }

void Director::setAppEventHandler(std::function<void(AppEvent)> handler) { impl().appHandler = std::move(handler); }

void Director::setDrawingEnabled(bool on) { impl().drawing = on; }

bool Director::isDrawingEnabled() const { return impl().drawing; }

void Director::setClearColor(Color c) { impl().clearColor = c; }

// --- scenes ---------------------------------------------------------------------------------

namespace {
void logScene(const char* action, TransitionKind kind, float duration) {
    EventLog::getInstance().writeRaw("scene", std::string("\"action\": ") + jsonQuote(action) +
                                                  ", \"transition\": " + jsonQuote(transitionName(kind)) +
                                                  ", \"duration\": " + DumpWriter::number(duration));
}
}  // namespace

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    Impl& d = impl();
    if (d.running || d.transition.isActive()) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    d.running = scene;
    logScene("run", TransitionKind::None, 0);
    scene->onEnter();
}

void Director::replaceScene(Scene* scene) { replaceScene(scene, TransitionKind::None, 0); }

void Director::replaceScene(Scene* scene, TransitionKind kind, float duration) {
    if (!scene) return;
    Impl& d = impl();
    if (!d.running && !d.transition.isActive()) {
        runWithScene(scene);
        return;
    }
    // The change happens after this frame's actions, never under a running
    // callback of the old scene. A later request in the same frame wins.
    scene->retain();
    if (d.pending.scene) d.pending.scene->release();
    d.pending.scene = scene;
    d.pending.kind = duration > 0 ? kind : TransitionKind::None;
    d.pending.duration = duration > 0 ? duration : 0;
    logScene("replace", d.pending.kind, d.pending.duration);
    // Before the first frame no callback of the old scene can be running, so a
    // direct replace (a level opened at launch) takes effect at once and the
    // first frame's touches already reach the new scene.
    if (d.frame == 0 && d.pending.kind == TransitionKind::None) d.applyPendingScene();
}

Scene* Director::getRunningScene() const {
    // During a transition the scene that is arriving counts as the running one:
    // whatever is added to it now is there when it starts.
    return impl().transition.isActive() ? impl().transition.incoming() : impl().running;
}

bool Director::isInTransition() const { return impl().transition.isActive(); }

Node* Director::getTopNode() {
    Impl& d = impl();
    if (!d.top) {
        d.top = Node::create();
        d.top->retain();
        d.top->setContentSize(getWindowSize());
        d.top->onEnter();  // its children run like those of a scene
    }
    return d.top;
}

// --- frame loop ---------------------------------------------------------------------------------

void Director::stopAnimation() { impl().animating = false; }

void Director::startAnimation() { impl().animating = true; }

bool Director::isAnimating() const { return impl().animating; }

uint64_t Director::frameCount() const { return impl().frame; }

void Director::stepFrame(double frameSeconds) {
    Impl& d = impl();
    if (d.clockSet && d.clockFollowsFrames) d.advanceFollowedClock(frameSeconds);
    d.framesElapsed += frameSeconds;
    const float dt = float(frameSeconds);

    d.events.clear();
    if (d.backend) d.backend->pollEvents(d.events);
    // Background, foreground and quit are handled even while the loop stands still.
    bool sawInput = false;
    for (const InputEvent& e : d.events) {
        if (e.type == InputType::Background || e.type == InputType::Foreground || e.type == InputType::Quit) {
            const AppEvent a = e.type == InputType::Background ? AppEvent::Background
                               : e.type == InputType::Foreground ? AppEvent::Foreground
                                                                  : AppEvent::Quit;
            if (d.appHandler)
                d.appHandler(a);
            else if (a == AppEvent::Background)
                stopAnimation();
            else if (a == AppEvent::Foreground)
                startAnimation();
            else
                end(0);
        } else {
            sawInput = true;
        }
    }
    if (!d.animating) return;  // no frame: no input, updates, actions or drawing

    ++d.frame;
    if (sawInput)
        for (const InputEvent& e : d.events) dispatchInput(e);
    MainThreadQueue::getInstance().runPending();

    Scheduler::getInstance().update(dt);
    ActionManager::getInstance().update(dt);

    if (d.transition.isActive() && d.transition.advance(dt)) d.finishTransition();
    d.applyPendingScene();

    if (d.drawing && d.renderer && d.backend && d.backend->hasView()) {
        d.backend->beginFrame(d.clearColor);
        if (d.transition.isActive())
            d.transition.draw(*d.renderer);
        else if (d.running)
            d.running->visit(*d.renderer, Affine{}, 255);
        MessageBox::getInstance().draw(*d.renderer, getWindowSize());
        if (d.top) d.top->visit(*d.renderer, Affine{}, 255);
        d.backend->endFrame();
    }

    AutoreleasePool::current().drain();
}

void Director::dispatchInput(const InputEvent& e) {
    Impl& d = impl();
    switch (e.type) {
        case InputType::TouchDown:
            // What is shown above everything is asked first; a touch it swallows stays its own.
            d.touchSwallowedByTop = d.topInput.touchDown(d.top, e.location);
            if (d.touchSwallowedByTop) return;
            // A message box takes the whole next touch: it closes and nothing below sees it.
            if (MessageBox::getInstance().isShowing()) {
                MessageBox::getInstance().dismiss();
                d.touchSwallowedByMessageBox = true;
                return;
            }
            d.touchSwallowedByMessageBox = false;
            if (d.transition.isActive()) return;  // nobody gets input during a transition
            d.input.touchDown(d.running, e.location);
            break;
        case InputType::TouchMove:
            d.topInput.touchMove(e.location);
            if (d.touchSwallowedByTop || d.touchSwallowedByMessageBox || d.transition.isActive()) return;
            d.input.touchMove(e.location);
            break;
        case InputType::TouchUp:
            d.topInput.touchUp(e.location);
            if (d.touchSwallowedByTop) {
                d.touchSwallowedByTop = false;
                return;
            }
            if (d.touchSwallowedByMessageBox) {
                d.touchSwallowedByMessageBox = false;
                return;
            }
            if (d.transition.isActive()) return;
            d.input.touchUp(e.location);
            break;
        case InputType::KeyReleased:
            // The back key is a phone's button too; any other key is a keyboard's.
            if (e.keyCode != KEY_BACK) d.keyboardUsed = true;
            if (d.topInput.keyReleased(d.top, e.keyCode)) return;
            if (d.transition.isActive()) return;
            d.input.keyReleased(d.running, e.keyCode);
            break;
        default:
            break;
    }
}

void Director::Impl::finishTransition() {
    Scene* out = transition.outgoing();
    Scene* in = transition.incoming();
    transition.clear();
    // Only now does the new scene start: its callbacks, actions and input.
    running = in;  // the transition's reference passes to the running slot
    if (out) out->release();  // it left the stage when the transition began
    in->onEnter();
}

void Director::Impl::applyPendingScene() {
    if (!pending.scene) return;
    Scene* next = pending.scene;
    const TransitionKind kind = pending.kind;
    const float duration = pending.duration;
    pending = Pending{};
    if (transition.isActive()) finishTransition();  // a change during a change: the first one completes at once
    input.cancelTouch();  // the touch in progress belongs to the old scene
    Scene* old = running;
    if (kind == TransitionKind::None) {
        running = next;
        if (old) {
            old->onExit();
            old->release();
        }
        next->onEnter();
    } else {
        // Both scenes stand still while the transition draws them: the old one
        // has left (so it cannot start another change), the new one waits for
        // the end to run its callbacks, actions and input.
        if (old) old->onExit();
        transition.start(kind, duration, old, next, Director::getInstance().getWindowSize());
    }
}

// --- wall clock -------------------------------------------------------------------------------------

namespace {
double systemSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}
}  // namespace

// Compensated (Neumaier) sum: the time since the clock was set stays exact to
// well under a microsecond over any run a script can ask for.
void Director::Impl::advanceFollowedClock(double seconds) {
    const double sum = clockElapsed + seconds;
    clockElapsedError += std::fabs(clockElapsed) >= std::fabs(seconds) ? (clockElapsed - sum) + seconds
                                                                        : (seconds - sum) + clockElapsed;
    clockElapsed = sum;
}

int64_t Director::wallClock() const {
    const Impl& d = impl();
    if (d.clockSet && d.clockFollowsFrames) {
        // What is left of the rounding (the epoch's own last digit) must not
        // put a whole second of frames a hair short of that second.
        constexpr double kRoundingAllowance = 1e-6;
        return int64_t(std::floor(d.clockValue + (d.clockElapsed + d.clockElapsedError) + kRoundingAllowance));
    }
    return int64_t(std::floor(systemSeconds() + d.clockOffset));
}

void Director::setWallClock(double epochSeconds, bool followFrames) {
    Impl& d = impl();
    d.clockSet = true;
    d.clockFollowsFrames = followFrames;
    if (followFrames) {
        d.clockValue = epochSeconds;
        d.clockOffset = 0;
        d.clockElapsed = d.clockElapsedError = 0;
    } else {
        d.clockOffset = epochSeconds - systemSeconds();
    }
}

double Director::steadyClock() const {
    const Impl& d = impl();
    if (d.clockSet && d.clockFollowsFrames) return d.framesElapsed;
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

void Director::advanceWallClock(double seconds) {
    Impl& d = impl();
    if (d.clockSet && d.clockFollowsFrames)
        d.clockValue += seconds;
    else
        d.clockOffset += seconds;
}

// --- end and reset -------------------------------------------------------------------------------------

void Director::end(int status) {
    impl().ended = true;
    impl().status = status;
}

bool Director::keyboardUsed() const { return impl().keyboardUsed; }

bool Director::hasEnded() const { return impl().ended; }

int Director::exitStatus() const { return impl().status; }

void Director::reset() {
    Impl& d = impl();
    d.input.cancelTouch();
    d.topInput.cancelTouch();
    d.touchSwallowedByTop = d.touchSwallowedByMessageBox = false;
    MessageBox::getInstance().clear();
    MainThreadQueue::getInstance().clear();
    if (d.top) {
        // Made anew when next asked for: nothing of this run stays above the next.
        d.top->removeAllChildren(true);
        d.top->onExit();
        d.top->release();
        d.top = nullptr;
    }
    if (d.pending.scene) d.pending.scene->release();
    d.pending = Impl::Pending{};
    if (d.transition.isActive()) {
        Scene* out = d.transition.outgoing();
        Scene* in = d.transition.incoming();
        d.transition.clear();
        if (out) out->release();
        in->release();
    } else if (d.running) {
        d.running->onExit();
        d.running->release();
    }
    d.running = nullptr;
    d.frame = 0;
    d.ended = false;
    d.status = 0;
    d.keyboardUsed = false;
    d.animating = true;
    AutoreleasePool::current().drain();
}

}  // namespace engine
