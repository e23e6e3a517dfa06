// Running, replacing and transitions between scenes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "enginetest/EngineFixture.h"
#include "engine/Input.h"
#include "engine/Layer.h"

using namespace engine;

using SceneChangeTest = enginetest::EngineTest;

namespace {

// Each colour has one non-zero channel, red or blue. sameColour looks at nothing but which
// channels are non-zero, so a further scene colour needs a different set of channels to be told
// apart from these.
constexpr Color kOld(200, 0, 0), kNew(0, 0, 200);

// A scene filled with one colour whose updates and touches are counted. Like
// every created object it lives only until the end of the frame unless the
// Director takes it, so tests make it in the frame that hands it over.
struct ProbeScene {
    // Not retained by the probe: the pointer is good while the engine holds the scene, so tests
    // use a replaced probe's counters afterwards, not its scene.
    Scene* scene = nullptr;
    int updates = 0, touches = 0;
    // Optional. The scene's destructor writes through it, so the bool must outlive the scene; the
    // tests pass one just for scenes that they expect to be gone before the test body ends.
    bool* destroyed = nullptr;

    // The callbacks below capture this, so the probe must stay at its address while its scene
    // runs. A copy of the probe would keep its own counters, which nothing increments.
    explicit ProbeScene(Color colour, bool* destroyedFlag = nullptr) : destroyed(destroyedFlag) {
        struct Watched : Scene {
            bool* flag = nullptr;
            ~Watched() override {
                if (flag) *flag = true;
            }
        };
        // Built by hand because the object has to be a Watched, whose destructor reports the
        // release. The steps are init, then autorelease, so the probe itself holds no reference
        // that would keep the scene from being destroyed.
        auto* s = new Watched();
        s->init();
        s->flag = destroyed;
        s->autorelease();
        scene = s;
        scene->addChild(ColorLayer::create(colour));
        scene->schedule("count", [this](float) { ++updates; });
        auto* l = TouchListener::create();
        l->onTouchBegan = [this](const Touch&) {
            ++touches;
            return true;
        };
        scene->addTouchListener(l);
    }
};

// Shoelace formula: the cross products of neighbouring corners add up to twice the signed area,
// and fabs makes the winding direction irrelevant. The full 1280 x 720 window gives 0 + 921600 +
// 921600 + 0, halved to 921600. The % 4 closes the outline from the last corner to the first.
float area(const Quad& q) {
    float a = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = q.corners[i], n = q.corners[(i + 1) % 4];
        a += p.x * n.y - n.x * p.y;
    }
    return std::fabs(a) / 2;
}

// Same hue, any brightness: turned pages are drawn darker.
bool sameColour(Color a, Color b) {
    // A darkened (90, 0, 0) still matches kOld, while (0, 0, 0) matches neither scene. The last
    // term keeps two blacks from matching each other.
    return (a.r > 0) == (b.r > 0) && (a.g > 0) == (b.g > 0) && (a.b > 0) == (b.b > 0) && (a.r | a.g | a.b) != 0;
}

// Compares corners exactly and in this order, so a quad that covers the window but starts at
// another corner, as a mirrored one would, does not count as plain.
bool isPlainWindow(const Quad& q) {
    return q.corners[0] == Vec2(0, 0) && q.corners[1] == Vec2(1280, 0) && q.corners[2] == Vec2(1280, 720) &&
           q.corners[3] == Vec2(0, 720);
}

}  // namespace

TEST_F(SceneChangeTest, DirectReplaceRunsOnlyTheNewSceneAndReleasesTheOld) {
    bool oldGone = false;
    ProbeScene a(kOld, &oldGone);
    director().runWithScene(a.scene);
    frame();
    ProbeScene b(kNew);
    director().replaceScene(b.scene);
    EXPECT_EQ(director().getRunningScene(), a.scene) << "the change waits for the end of the frame's actions";
    // The old scene still gets its update in this frame, because the change comes at the end. That
    // makes its second and last one, and the new scene has none yet.
    frame();
    EXPECT_TRUE(oldGone);
    EXPECT_EQ(director().getRunningScene(), b.scene);
    frame(2);
    EXPECT_EQ(a.updates, 2);
    EXPECT_EQ(b.updates, 2);
}

// A level opened at launch replaces the first scene before any frame has run:
// the very first touch of the player must reach the level, not the scene it replaced.
TEST_F(SceneChangeTest, ADirectReplaceBeforeTheFirstFrameTakesEffectAtOnce) {
    bool oldGone = false;
    ProbeScene a(kOld, &oldGone);
    director().runWithScene(a.scene);
    ProbeScene b(kNew);
    director().replaceScene(b.scene);
    // No frame has run since runWithScene, so the new scene is current straight after the call,
    // unlike in the test above. The touch is queued after that and must find the new scene's
    // listener.
    EXPECT_EQ(director().getRunningScene(), b.scene);
    backend.touchDown(1, 1);
    frame();
    EXPECT_EQ(b.touches, 1);
    EXPECT_EQ(a.touches, 0);
    EXPECT_EQ(a.updates, 0);
    EXPECT_TRUE(oldGone);
}

// One row of the table below. The early flags are checked 15 frames into a transition of 60
// frames, the late ones after 45.
struct TransitionCase {
    TransitionKind kind;
    // Which scenes show at a quarter and at three quarters of the way.
    bool oldEarly, newEarly, oldLate, newLate;
};

class TransitionTest : public enginetest::EngineTest, public ::testing::WithParamInterface<TransitionCase> {
protected:
    // allPlain starts true and is cleared by the first scene quad that is not the exact window, so
    // a picture with no scene quads also reads as plain. Check the shown flags along with it.
    struct Seen {
        bool oldShown = false, newShown = false, allPlain = true;
        float oldArea = 0;
    };
    // Sums up the backend's quads by colour. A scene counts as shown when it has a quad there,
    // even if another quad covers it, and overlapping pieces add to oldArea more than once.
    Seen look() const {
        Seen s;
        for (const auto& d : backend.quads()) {
            const bool isOld = sameColour(d.quad.color, kOld), isNew = sameColour(d.quad.color, kNew);
            // Quads of other colours are passed over, so they affect neither the flags nor the
            // area.
            if (!isOld && !isNew) continue;
            (isOld ? s.oldShown : s.newShown) = true;
            if (isOld) s.oldArea += area(d.quad);
            if (!isPlainWindow(d.quad)) s.allPlain = false;
        }
        return s;
    }
};

TEST_P(TransitionTest, DrawsBothScenesOverTheDurationThenOnlyTheNewOneRuns) {
    const TransitionCase c = GetParam();
    bool oldGone = false;
    ProbeScene a(kOld, &oldGone);
    director().runWithScene(a.scene);
    frame();
    ProbeScene b(kNew);
    director().replaceScene(b.scene, c.kind, 1.0f);
    frame();  // the transition starts at the end of this frame
    ASSERT_TRUE(director().isInTransition());

    // Taken once the transition has begun, so the comparison at three quarters shows whether the
    // old scene was updated in between.
    const int oldUpdates = a.updates;
    // A whole tap is queued while the transition runs. Both probes listen for touches, so their
    // summed counters show whether either one received it.
    backend.touchDown(640, 360);
    backend.touchUp(640, 360);
    frame(15);
    Seen early = look();
    EXPECT_EQ(early.oldShown, c.oldEarly) << transitionName(c.kind);
    EXPECT_EQ(early.newShown, c.newEarly) << transitionName(c.kind);
    EXPECT_FALSE(early.allPlain) << transitionName(c.kind) << ": a transition must move or reshape something";
    // With a quarter of the tiles off, 0.75 x 921600 = 691200 of the old scene's area should
    // remain. The tolerance of 46080, a twentieth of the window, allows for tiles being switched
    // off whole.
    if (c.kind == TransitionKind::TurnOffTiles) {
        EXPECT_NEAR(early.oldArea, 0.75f * 1280 * 720, 0.05f * 1280 * 720) << "a quarter of the tiles are off";
    }

    // 15 + 30 = 45 of 60 frames, three quarters of the way.
    frame(30);
    Seen late = look();
    EXPECT_EQ(late.oldShown, c.oldLate) << transitionName(c.kind);
    EXPECT_EQ(late.newShown, c.newLate) << transitionName(c.kind);
    EXPECT_EQ(b.updates, 0) << "the new scene's callbacks wait for the end";
    EXPECT_EQ(a.updates, oldUpdates) << "the old scene stands still while it goes";
    EXPECT_EQ(director().getRunningScene(), b.scene) << "what is added now is there when the new scene starts";
    EXPECT_EQ(a.touches + b.touches, 0) << "nobody gets input during a transition";
    EXPECT_FALSE(oldGone);

    frame(15);  // a full second has passed
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(director().getRunningScene(), b.scene);
    EXPECT_TRUE(oldGone) << "the old scene is released";
    // Counts from here on, so the test does not depend on whether the new scene was already
    // updated in the frame that ended the transition.
    const int updatesAtEnd = b.updates;
    frame(3);
    EXPECT_EQ(b.updates, updatesAtEnd + 3);
    const Seen after = look();
    EXPECT_TRUE(after.newShown && !after.oldShown && after.allPlain);
    backend.touchDown(640, 360);
    frame();
    EXPECT_EQ(b.touches, 1);
}

// The first four kinds keep both scenes in the picture at both moments. The last two show one
// scene at a time, the old one at a quarter and the new one at three quarters, so the change-over
// lies between.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TransitionTest,
    ::testing::Values(TransitionCase{TransitionKind::PageTurnForward, true, true, true, true},
                      TransitionCase{TransitionKind::PageTurnBackward, true, true, true, true},
                      TransitionCase{TransitionKind::TurnOffTiles, true, true, true, true},
                      TransitionCase{TransitionKind::SlideInFromLeft, true, true, true, true},
                      TransitionCase{TransitionKind::RotateAndZoom, true, false, false, true},
                      TransitionCase{TransitionKind::FlipAboutVerticalAxis, true, false, false, true}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, so the
        // hyphens of the transition names have to be replaced.
        std::string n = transitionName(info.param.kind);
        for (char& ch : n)
            if (ch == '-') ch = '_';
        return n;
    });

TEST_F(SceneChangeTest, AReplaceDuringATransitionFinishesTheFirstAndLeaksNothing) {
    bool aGone = false, bGone = false;
    ProbeScene a(kOld, &aGone), b(kNew, &bGone);
    director().runWithScene(a.scene);
    director().replaceScene(b.scene, TransitionKind::SlideInFromLeft, 1.0f);
    frame(5);
    ProbeScene c(Color(0, 200, 0));
    // The slide has run for a few frames of its 60, so it must be cut off here. One frame later
    // the first scene is already released and the second has become the outgoing scene of the
    // flip.
    director().replaceScene(c.scene, TransitionKind::FlipAboutVerticalAxis, 0.5f);
    frame();
    EXPECT_TRUE(aGone);
    EXPECT_TRUE(director().isInTransition());
    // The flip lasts 0.5 s, which is 30 frames; the 31st is one to spare.
    frame(31);
    EXPECT_TRUE(bGone);
    EXPECT_EQ(director().getRunningScene(), c.scene);
}

TEST_F(SceneChangeTest, ATouchInProgressIsCancelledByASceneChange) {
    Scene* a = runEmptyScene();
    std::string log;
    auto* l = TouchListener::create();
    l->onTouchBegan = [&](const Touch&) { return true; };
    l->onTouchEnded = [&](const Touch&) { log += "ended "; };
    l->onTouchCancelled = [&](const Touch&) { log += "cancelled "; };
    a->addTouchListener(l);
    backend.touchDown(1, 1);
    frame();
    ProbeScene b(kNew);
    director().replaceScene(b.scene);
    frame();
    // The finger lifts after its scene has gone. The exact comparison of the log below allows a
    // single cancel and no end, so the old listener must not hear of this.
    backend.touchUp(1, 1);
    frame();
    EXPECT_EQ(log, "cancelled ");
    EXPECT_EQ(b.touches, 0) << "the lifted finger is not a new touch";
}

TEST_F(SceneChangeTest, BackgroundStopsFramesAndForegroundRestartsThem) {
    ProbeScene a(kOld);
    director().runWithScene(a.scene);
    frame(2);
    backend.background();
    // Asks for ten frames in the background. The counter stays at 2, and it reads 3 after one
    // frame in the foreground, so the missed frames are not made up later.
    frame(10);
    EXPECT_FALSE(director().isAnimating());
    EXPECT_EQ(a.updates, 2);
    const uint64_t frames = director().frameCount();
    backend.foreground();
    frame();
    EXPECT_TRUE(director().isAnimating());
    EXPECT_EQ(a.updates, 3);
    EXPECT_EQ(director().frameCount(), frames + 1);
}

TEST_F(SceneChangeTest, HeadlessWallClockFollowsFramesAndJumps) {
    director().setWallClock(1000.0, true);
    runEmptyScene();
    frame(90);  // 1.5 s
    // 1000 plus 90 / 60 s is 1001.5, which reads as 1001: the clock gives whole seconds, rounded
    // down.
    EXPECT_EQ(director().wallClock(), 1001);
    director().advanceWallClock(600);
    EXPECT_EQ(director().wallClock(), 1601);
}

// Whole seconds of frames read as exactly that many seconds, whatever the
// frame rate and however large the epoch the clock starts at: lives come
// back on the second they fall due.
struct ClockRun {
    double epoch;
    int fps;
    int seconds;
};

// GoogleTest finds this by its name and argument type and uses it to describe the parameter in
// failure messages.
void PrintTo(const ClockRun& r, std::ostream* os) { *os << r.seconds << " s at " << r.fps << " fps from " << r.epoch; }

class WallClockTest : public enginetest::EngineTest, public testing::WithParamInterface<ClockRun> {};

TEST_P(WallClockTest, WholeSecondsOfFramesAreWholeSeconds) {
    const ClockRun run = GetParam();
    director().setWallClock(run.epoch, true);
    runEmptyScene();
    for (int second = 1; second <= run.seconds; ++second) {
        // Steps the Director directly, because the length of a frame must follow the row's rate. A
        // step such as 1.0 / 7 has no exact binary value, so errors could pile up from frame to
        // frame. Checking after each second stops the test at the first wrong one.
        for (int i = 0; i < run.fps; ++i) director().stepFrame(1.0 / run.fps);
        ASSERT_EQ(director().wallClock(), int64_t(run.epoch) + second) << "after " << second << " s";
    }
}

// The first row alone takes 610 x 60 = 36600 steps. Near 1798761600 neighbouring doubles lie about
// 0.00000024 s apart, so adding short steps straight to such an epoch would round each time; the
// row starting at 0 has no such burden.
INSTANTIATE_TEST_SUITE_P(FrameRates, WallClockTest,
                         testing::Values(ClockRun{1798761600, 60, 610}, ClockRun{1798761600, 25, 610},
                                         ClockRun{1798761600, 1000, 20}, ClockRun{0, 7, 30},
                                         ClockRun{4102444800, 144, 30}));
