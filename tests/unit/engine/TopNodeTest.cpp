// The node above every scene: it draws last, stays through scene changes,
// runs its children's callbacks, and hears touches and keys before the
// message box and the scene, keeping what it swallows.
#include <gtest/gtest.h>

#include <string>

#include "enginetest/EngineFixture.h"
#include "MessageBox.h"
#include "engine/Input.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Utils.h"

using namespace engine;

namespace {

class TopNodeTest : public enginetest::EngineTest {
protected:
    // A full-window layer in the scene (or above it) that notes what it hears.
    Layer* listener(Node* parent, char tag, bool swallowTouches, bool swallowKeys) {
        Layer* layer = Layer::create();
        auto* touches = TouchListener::create();
        touches->setSwallowTouches(swallowTouches);
        touches->onTouchBegan = [this, tag](const Touch&) { return (log += tag) += 'b', true; };
        touches->onTouchEnded = [this, tag](const Touch&) { (log += tag) += 'e'; };
        layer->addTouchListener(touches);
        auto* keys = KeyListener::create();
        keys->setSwallowKeys(swallowKeys);
        keys->onKeyReleased = [this, tag](int) { (log += tag) += 'k'; };
        layer->addKeyListener(keys);
        parent->addChild(layer);
        return layer;
    }
    void tapAndKey() {
        backend.touchDown(10, 10);
        frame();
        backend.touchUp(10, 10);
        frame();
        backend.key(KEY_BACK);
        frame();
    }
    std::string log;
};

}  // namespace

TEST_F(TopNodeTest, SwallowingListenersAboveKeepTouchesAndKeysFromTheMessageBoxAndTheScene) {
    Scene* scene = runEmptyScene();
    listener(scene, 's', false, false);
    Layer* above = listener(director().getTopNode(), 't', true, true);
    messageBox("text", "Info");

    tapAndKey();
    EXPECT_EQ(log, "tbtetk");
    EXPECT_TRUE(MessageBox::getInstance().isShowing()) << "the touch above does not close the box";

    // Gone from above, the next touch closes the box, and the key reaches the scene.
    above->removeFromParent();
    log.clear();
    tapAndKey();
    EXPECT_FALSE(MessageBox::getInstance().isShowing());
    EXPECT_EQ(log, "sk");
}

TEST_F(TopNodeTest, ListenersAboveThatDoNotSwallowLetInputGoOn) {
    Scene* scene = runEmptyScene();
    listener(scene, 's', false, false);
    listener(director().getTopNode(), 't', false, false);
    tapAndKey();
    EXPECT_EQ(log, "tbsbtesetksk");
}

TEST_F(TopNodeTest, DrawsAboveTheSceneRunsItsCallbacksAndStaysThroughASceneChange) {
    Scene* first = runEmptyScene();
    first->addChild(ColorLayer::create(Color(10, 10, 10, 255)));
    Node* above = ColorLayer::create(Color(200, 0, 0, 255), 50, 50);
    int updates = 0;
    above->schedule("count", [&](float) { ++updates; });
    director().getTopNode()->addChild(above);

    frame();
    ASSERT_FALSE(backend.quads().empty());
    EXPECT_EQ(backend.quads().back().quad.color.r, 200) << "drawn last";

    director().replaceScene(Scene::create());
    frame(2);
    EXPECT_EQ(updates, 3);
    EXPECT_TRUE(director().getTopNode()->isChild(above));
    EXPECT_EQ(backend.quads().back().quad.color.r, 200);
}
