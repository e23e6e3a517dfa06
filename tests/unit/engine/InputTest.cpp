// Touch claiming and delivery order, swallowing, and key releases.
#include <gtest/gtest.h>

#include <string>

#include "enginetest/EngineFixture.h"
#include "engine/Action.h"
#include "engine/Input.h"
#include "engine/Node.h"

using namespace engine;

using InputTest = enginetest::EngineTest;

namespace {
// Adds a listener to `node` that writes "<tag><event>" to the log: b(egan), m(oved), e(nded), c(ancelled).
TouchListener* listen(Node* node, char tag, std::string& log, bool claims, bool swallows) {
    auto* l = TouchListener::create();
    l->setSwallowTouches(swallows);
    // The tag and the answer are captured by value because the handlers run long after this call
    // has returned. The log is captured by reference, so it must outlive every touch delivered to
    // the node.
    l->onTouchBegan = [&log, tag, claims](const Touch&) {
        log += tag;
        log += 'b';
        return claims;
    };
    // Appending returns the string itself, so the tag and the event letter go in with one
    // expression.
    l->onTouchMoved = [&log, tag](const Touch&) { (log += tag) += 'm'; };
    l->onTouchEnded = [&log, tag](const Touch&) { (log += tag) += 'e'; };
    l->onTouchCancelled = [&log, tag](const Touch&) { (log += tag) += 'c'; };
    node->addTouchListener(l);
    return l;
}

// Plain pointers that own nothing: use them only while the scene still holds the nodes.
struct Stack {
    Node* bottom;
    Node* middle;
    Node* top;
};

// Three nodes in drawing order bottom, middle, top (by z, then by the child below its parent).
Stack makeStack(Scene* scene) {
    // Created in a different order from the one they are drawn in, so a dispatcher that went by
    // creation would fail the tests.
    Node* middle = Node::create();
    Node* bottom = Node::create();
    Node* top = Node::create();
    scene->addChild(middle, 1);
    middle->addChild(bottom, -1);  // negative z: drawn below its parent
    scene->addChild(top, 1);       // equal z, added later: above
    return {bottom, middle, top};
}
}  // namespace

// Down, move and up are queued together and delivered in one frame, each event going to all its
// listeners before the next starts. The middle node logs its "b" but returns false, so "m" and "e"
// come from T and B alone, again topmost first.
TEST_F(InputTest, TopmostIsAskedFirstAndClaimersGetTheRestOfTheTouch) {
    Stack s = makeStack(runEmptyScene());
    std::string log;
    listen(s.bottom, 'B', log, true, false);
    listen(s.middle, 'M', log, false, false);
    listen(s.top, 'T', log, true, false);
    backend.touchDown(1, 1);
    backend.touchMove(2, 2);
    backend.touchUp(3, 3);
    frame();
    // Nobody swallows: everyone is asked; the two that claimed get moved and ended.
    EXPECT_EQ(log, "TbMbBbTmBmTeBe");
}

// The top listener has swallowing on but declines, so the touch passes on to the middle one. That
// one claims and swallows: the bottom listener is never asked, although it would have claimed, and
// only "Me" follows.
TEST_F(InputTest, ASwallowingClaimerHidesTheTouchFromThoseBelow) {
    Stack s = makeStack(runEmptyScene());
    std::string log;
    listen(s.bottom, 'B', log, true, false);
    listen(s.middle, 'M', log, true, true);
    listen(s.top, 'T', log, false, true);  // swallows only what it claims
    backend.touchDown(1, 1);
    backend.touchUp(1, 1);
    frame();
    EXPECT_EQ(log, "TbMbMe");
}

TEST_F(InputTest, TouchLocationsAndStartReachTheHandlers) {
    Scene* scene = runEmptyScene();
    Vec2 start, last;
    auto* l = TouchListener::create();
    l->onTouchBegan = [](const Touch&) { return true; };
    // Read during the move, when the touch is already at (30, 40), so getting (10, 20) shows that
    // the start is kept apart from the current position.
    l->onTouchMoved = [&](const Touch& t) { start = t.startLocation; };
    l->onTouchEnded = [&](const Touch& t) { last = t.getLocation(); };
    scene->addTouchListener(l);
    backend.touchDown(10, 20);
    backend.touchMove(30, 40);
    backend.touchUp(50, 60);
    frame();
    EXPECT_EQ(start, Vec2(10, 20));
    EXPECT_EQ(last, Vec2(50, 60));
}

TEST_F(InputTest, InvisibleNodesGetNoNewTouchesButKeysStillArrive) {
    Scene* scene = runEmptyScene();
    Node* hidden = Node::create();
    scene->addChild(hidden);
    hidden->setVisible(false);
    std::string log;
    // This listener would claim if it were asked, so an empty log means that not even the began
    // handler was called.
    listen(hidden, 'H', log, true, false);
    int keys = 0;
    auto* k = KeyListener::create();
    // The comparison adds 1 for the back key and 0 for any other, so another key code would not
    // satisfy the check.
    k->onKeyReleased = [&](int code) { keys += code == KEY_BACK; };
    hidden->addKeyListener(k);
    backend.touchDown(1, 1);
    backend.touchUp(1, 1);
    backend.key(KEY_BACK);
    frame();
    EXPECT_EQ(log, "");
    EXPECT_EQ(keys, 1);
}

TEST_F(InputTest, AClaimerRemovedMidTouchHearsNothingMoreAndNothingBreaks) {
    Scene* scene = runEmptyScene();
    Node* button = Node::create();
    scene->addChild(button);
    std::string log;
    listen(button, 'X', log, true, false);
    backend.touchDown(1, 1);
    // The claim has to be delivered before the node goes away. Without this frame all three events
    // would arrive after the removal, and the case of a claimer lost in mid-touch would not be
    // tested.
    frame();
    button->removeFromParent();  // freed now: the dispatcher must not call into it
    backend.touchMove(2, 2);
    backend.touchUp(2, 2);
    frame();
    EXPECT_EQ(log, "Xb");
}

TEST_F(InputTest, FrameOrderIsInputThenCallbacksThenActions) {
    Scene* scene = runEmptyScene();
    std::string log;
    auto* l = TouchListener::create();
    l->onTouchBegan = [&](const Touch&) {
        log += "touch ";
        return true;
    };
    scene->addTouchListener(l);
    Node* second = Node::create();
    scene->addChild(second);
    // The child is scheduled before its parent, so "second" ahead of "first" shows that callbacks
    // follow the order of scheduling and not the tree.
    second->schedule("s", [&](float) { log += "second "; });
    scene->schedule("s", [&](float) { log += "first "; });  // scheduled later: runs later
    // Never reports itself done, so it cannot end before its step is logged. Nothing in this test
    // copies it, which is why clone can return null.
    struct Probe : Action {
        std::string* log;
        void step(float) override { *log += "action "; }
        bool isDone() const override { return false; }
        Action* clone() const override { return nullptr; }
    };
    auto* probe = new Probe();
    probe->log = &log;
    // Gives the reference from new to the pool, so the test has nothing to release itself.
    probe->autorelease();
    scene->runAction(probe);
    backend.touchDown(1, 1);
    // Exactly one frame: a second would append the callbacks and the action again.
    frame();
    EXPECT_EQ(log, "touch second first action ");
}
