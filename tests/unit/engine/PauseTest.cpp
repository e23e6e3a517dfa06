// Pausing a subtree: no callbacks, actions, touches or keys until resumed, and nothing lost.
#include <gtest/gtest.h>

#include "enginetest/EngineFixture.h"
#include "engine/Action.h"
#include "engine/Input.h"
#include "engine/Node.h"

using namespace engine;

using PauseTest = enginetest::EngineTest;

namespace {
// A layer that counts its updates, touches and keys.
class CountingLayer : public Layer {
public:
    static CountingLayer* create() {
        auto* l = new CountingLayer();
        return finishCreate(l, l->init());
    }
    // The base init comes first, and a failure there returns before anything is scheduled or
    // registered. The callbacks hold a raw this, so they must not be called once the layer is
    // gone.
    bool init() override {
        if (!Layer::init()) return false;
        scheduleUpdate();
        auto* touch = TouchListener::create();
        touch->onTouchBegan = [this](const Touch&) { ++touches; return true; };
        touch->onTouchEnded = [this](const Touch&) { ++ends; };
        addTouchListener(touch);
        auto* keys = KeyListener::create();
        keys->onKeyReleased = [this](int) { ++keysSeen; };
        addKeyListener(keys);
        return true;
    }
    void update(float) override { ++updates; }
    int updates = 0, touches = 0, ends = 0, keysSeen = 0;
};
}  // namespace

TEST_F(PauseTest, PausedSubtreeStopsEverythingAndResumesWhereItWas) {
    Scene* scene = runEmptyScene();
    auto* layer = CountingLayer::create();
    scene->addChild(layer, 0, "gaming");
    Node* boy = Node::create();
    layer->addChild(boy);
    int childTicks = 0;
    boy->schedule("walk", [&](float) { ++childTicks; });
    boy->runAction(MoveTo::create(1.0f, Vec2(60, 0)));
    frame(30);
    const Vec2 halfway = boy->getPosition();
    // The move covers 60 units in one second, so 30 frames at 1/60 s bring it to 30.
    EXPECT_NEAR(halfway.x, 30, 1e-3);

    layer->pause();
    // Only the layer carries the pause flag. The child is paused through its ancestor, and its own
    // flag stays false.
    EXPECT_TRUE(boy->isEffectivelyPaused());
    EXPECT_FALSE(boy->isPaused());
    backend.touchDown(10, 10);
    backend.touchUp(10, 10);
    backend.key(KEY_BACK);
    // 45 frames are more than the 30 the move still needs, so a move that kept running would have
    // finished here.
    frame(45);
    EXPECT_EQ(layer->updates, 30);
    EXPECT_EQ(childTicks, 30);
    EXPECT_EQ(boy->getPosition(), halfway) << "the move stands still while paused";
    EXPECT_EQ(layer->touches, 0);
    EXPECT_EQ(layer->keysSeen, 0);
    EXPECT_EQ(boy->getNumberOfRunningActions(), 1u) << "paused actions are kept";

    layer->resume();
    backend.touchDown(10, 10);
    backend.touchUp(10, 10);
    backend.key(KEY_BACK);
    frame(30);
    EXPECT_EQ(layer->updates, 60);
    EXPECT_EQ(childTicks, 60);
    EXPECT_EQ(boy->getPosition(), Vec2(60, 0)) << "the move finishes its remaining half";
    // One touch and not two: the input given during the pause was dropped, not saved up for the
    // resume.
    EXPECT_EQ(layer->touches, 1);
    EXPECT_EQ(layer->ends, 1);
    EXPECT_EQ(layer->keysSeen, 1);
}

// The overlay is a sibling of the paused layer, not its descendant, so the pause does not reach
// it. The game layer is paused before its first frame, hence its zero updates.
TEST_F(PauseTest, AnOverlayBesideAPausedLayerKeepsRunning) {
    Scene* scene = runEmptyScene();
    auto* game = CountingLayer::create();
    auto* overlay = CountingLayer::create();
    scene->addChild(game, 0, "gaming");
    game->pause();
    scene->addChild(overlay, 0, "result");
    backend.touchDown(5, 5);
    backend.touchUp(5, 5);
    frame(2);
    EXPECT_EQ(game->updates, 0);
    EXPECT_EQ(overlay->updates, 2);
    EXPECT_EQ(overlay->touches, 1);
    EXPECT_EQ(game->touches, 0);
}
