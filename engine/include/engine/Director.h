#pragma once
// Owns the view, the frame loop and the running scene.
//
// Frame order: input events, the work handed over from other threads
// (runOnMainThread), per-frame callbacks (scheduling order), actions, drawing,
// autorelease pool. In headless runs dt is exactly 1/fps.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Types.h"

namespace engine {

class Scene;
class Node;
class Backend;
class Renderer;
struct InputEvent;

// What the machine tells the application besides input.
enum class AppEvent { Background, Foreground, Quit };

// Transitions between scenes. During a transition both scenes stand still (no
// callbacks, actions or input); the incoming scene starts when it has finished,
// and the outgoing one is released then.
enum class TransitionKind {
    None,
    PageTurnForward,
    PageTurnBackward,
    TurnOffTiles,
    SlideInFromLeft,
    RotateAndZoom,
    FlipAboutVerticalAxis,
};
const char* transitionName(TransitionKind kind);  // "page-turn-forward", ... for the event log

// The last second of the year 9999: the latest wall clock a run may be set
// or moved to. Far larger epochs leave no room in the clock's number for a
// frame's time, overflow its whole seconds and break the calendar.
constexpr double kLatestWallClock = 253402300799;

class Director {
public:
    static Director& getInstance();

    // --- view ------------------------------------------------------------
    bool hasView() const;
    // Creates the desktop window (or the headless view) of the given size.
    void createView(const std::string& title, int width, int height);
    Size getWindowSize() const;        // design units (== the view size at launch)
    Size getFrameSize() const;         // the view's size in pixels
    void setDesignResolution(Size s);  // exact fit
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return interval_; }

    // --- scenes ----------------------------------------------------------
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void replaceScene(Scene* scene, TransitionKind kind, float duration);
    Scene* getRunningScene() const;  // during a transition: the incoming scene
    bool isInTransition() const;

    // --- above the scene -------------------------------------------------------
    // A node kept above every scene, through scene changes and transitions
    // (until a reset), for
    // what is shown over the whole game (the game's own ads). It draws after the
    // scene and its message boxes, its children's callbacks and actions run as
    // in a scene, and its listeners hear input first: a touch claimed by one
    // that swallows touches, or a key heard by one that swallows keys, reaches
    // neither a message box nor the scene.
    Node* getTopNode();

    // --- frame loop --------------------------------------------------------
    // Going to the background stops the loop: no frames, updates or actions.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const;
    // Runs exactly one frame with the given dt (headless harness, tests). The
    // headless wall clock moves by this dt; callbacks and actions get it as float.
    void stepFrame(double dt);
    uint64_t frameCount() const;

    // Wall clock in seconds since the epoch. On desktop it follows the system
    // clock; in headless runs it starts where set and moves only with frames
    // and with advanceWallClock. The command line and scripts keep it from
    // 1970 to kLatestWallClock.
    int64_t wallClock() const;
    void setWallClock(double epochSeconds, bool followFrames);
    void advanceWallClock(double seconds);
    // Seconds on a clock that nobody can set: the frames' own time in headless
    // runs, the system's monotonic clock otherwise. Only differences between
    // two readings mean anything; set against the wall clock, they tell a
    // clock that was changed from time that passed.
    double steadyClock() const;

    Backend* backend() const;
    void setBackend(Backend* backend);  // engine-internal wiring; the app's main does it
    Renderer* renderer() const;         // null until a backend is set

    // Background, foreground and quit arrive from the backend during stepFrame.
    // Without a handler, going to the background stops the frame loop, coming
    // back starts it and quit ends the Director.
    void setAppEventHandler(std::function<void(AppEvent)> handler);
    // Off for runs that only need the logic (no drawing at all).
    void setDrawingEnabled(bool on);
    bool isDrawingEnabled() const;
    void setClearColor(Color c);

    // A key other than the back key has reached the game in this run: the
    // player has a keyboard at hand, so screens may show its keys.
    bool keyboardUsed() const;

    // Ends the process's main loop with a status.
    void end(int status = 0);
    bool hasEnded() const;
    int exitStatus() const;

    // Drops the running, pending and transition scenes, what the top node
    // holds, the touch in progress, the message boxes and the work handed over
    // from other threads; the frame counter starts again at 0. For tests and
    // for shutdown.
    void reset();

    struct Impl;  // engine-internal state

private:
    Director();
    void dispatchInput(const InputEvent& e);
    Impl& impl() const { return *impl_; }
    Impl* impl_;
    bool displayStats_ = false;
    double interval_ = 1.0 / 60.0;
};

}  // namespace engine
