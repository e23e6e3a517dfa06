// Move-to, delays, calls, sequences and repeat-for-ever, as the frames drive them.
#include <gtest/gtest.h>

#include <string>

#include "enginetest/EngineFixture.h"
#include "engine/Action.h"
#include "engine/Node.h"

using namespace engine;

using ActionTest = enginetest::EngineTest;

// One move to time: how long it lasts, the length of each frame and the frame in which it must
// end.
struct MoveCase {
    float duration, dt;
    int framesToEnd;  // the frame that starts the move counts
};

// Runs the move test once for each case listed below it.
class MoveToEndTest : public enginetest::EngineTest, public ::testing::WithParamInterface<MoveCase> {};

// The board compares positions exactly, so the move must end on the point itself.
TEST_P(MoveToEndTest, EndsExactlyOnItsTargetAfterItsDuration) {
    const MoveCase c = GetParam();
    Scene* scene = runEmptyScene();
    Node* boy = Node::create();
    // Start and target are values a float cannot hold exactly, so adding up small steps would be
    // likely to miss the target by a rounding error.
    boy->setPosition(0.1f, 0.7f);
    scene->addChild(boy);
    const Vec2 target(102.857147f, 360.0f / 7.0f);
    boy->runAction(MoveTo::create(c.duration, target));
    // Checks the frames before the last one. With framesToEnd of 1 the loop is skipped, as for a
    // 0.1 s move in a 0.25 s frame or a move of no duration.
    for (int i = 1; i < c.framesToEnd; ++i) {
        director().stepFrame(c.dt);
        ASSERT_EQ(boy->getNumberOfRunningActions(), 1u) << "finished early, frame " << i;
    }
    director().stepFrame(c.dt);
    EXPECT_EQ(boy->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(boy->getPosition(), target);
}

// 0.1 s takes 6 frames of 1/60 s or 3 of 1/30 s. These steps are rounded floats, so the counts
// also make sure that rounding does not cost an extra frame.
INSTANTIATE_TEST_SUITE_P(Cases, MoveToEndTest,
                         ::testing::Values(MoveCase{0.1f, 1.0f / 60, 6}, MoveCase{0.1f, 1.0f / 30, 3},
                                           MoveCase{0.1f, 0.25f, 1}, MoveCase{0.0f, 1.0f / 60, 1},
                                           MoveCase{1.0f, 1.0f / 60, 60}));

TEST_F(ActionTest, MoveToPassesThroughTheMiddleOnTheWay) {
    Scene* scene = runEmptyScene();
    Node* n = Node::create();
    scene->addChild(n);
    n->runAction(MoveTo::create(0.5f, Vec2(100, -50)));
    director().stepFrame(0.25f);
    EXPECT_NEAR(n->getPositionX(), 50, 1e-3);
    EXPECT_NEAR(n->getPositionY(), -25, 1e-3);
}

// The three timed steps last 0.3 s together, and so do the frames of 0.15, 0.1 and 0.05 s. If
// leftover time were dropped at a step's end, the last move would not finish in the third frame.
TEST_F(ActionTest, SequenceRunsStepsInOrderAndHandsOnLeftoverTime) {
    Scene* scene = runEmptyScene();
    Node* n = Node::create();
    scene->addChild(n);
    std::string log;
    n->runAction(Sequence::create({MoveTo::create(0.1f, Vec2(10, 0)), CallFunc::create([&] { log += "a"; }),
                                   DelayTime::create(0.1f), CallFunc::create([&] { log += "b"; }),
                                   MoveTo::create(0.1f, Vec2(10, 10))}));
    director().stepFrame(0.15f);  // the first move ends and 0.05 s of the delay pass
    EXPECT_EQ(log, "a");
    EXPECT_EQ(n->getPosition(), Vec2(10, 0));
    director().stepFrame(0.1f);  // the delay ends 0.05 s in; the last move is half done
    EXPECT_EQ(log, "ab");
    EXPECT_NEAR(n->getPositionY(), 5, 1e-3);
    director().stepFrame(0.05f);
    EXPECT_EQ(n->getPosition(), Vec2(10, 10));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatForeverLoopsUntilStopped) {
    Scene* scene = runEmptyScene();
    Node* n = Node::create();
    scene->addChild(n);
    int calls = 0;
    Action* loop = n->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })})));
    // Rounds end at 0.1, 0.2 and 0.3 s, which leaves 0.05 s of the fourth. Sixty more frames add
    // one second, and 1.35 s holds 13 full rounds.
    director().stepFrame(0.35f);  // a long frame covers several rounds
    EXPECT_EQ(calls, 3);
    frame(60);
    EXPECT_EQ(calls, 13);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    n->stopAction(loop);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    frame(30);
    EXPECT_EQ(calls, 13);
}

TEST_F(ActionTest, ActionsCountAndStopPerNode) {
    Scene* scene = runEmptyScene();
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    a->runAction(MoveTo::create(1, Vec2(1, 1)));
    // Actions on one node run side by side, so both count at once; stopping them must leave the
    // other node's action alone.
    a->runAction(DelayTime::create(1));
    b->runAction(DelayTime::create(1));
    EXPECT_EQ(a->getNumberOfRunningActions(), 2u);
    a->stopAllActions();
    EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(b->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, ACallbackMayRemoveItsOwnNode) {
    Scene* scene = runEmptyScene();
    Node* n = Node::create();
    scene->addChild(n);
    // The callback takes the node away while its sequence still has a move to run, so the action
    // code must survive losing its target midway.
    n->runAction(Sequence::create({CallFunc::create([n] { n->removeFromParent(); }), MoveTo::create(1, Vec2(5, 5))}));
    frame(2);  // must not touch the freed node (AddressSanitizer watches)
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ActionTest, ActionsWaitUntilTheirNodeIsInTheRunningScene) {
    Scene* scene = runEmptyScene();
    Node* n = Node::create();
    // The node has no parent yet, so the test holds its own reference until the end, balanced by
    // the release there.
    n->retain();
    n->runAction(MoveTo::create(0.1f, Vec2(10, 0)));
    frame(10);
    EXPECT_EQ(n->getPosition(), Vec2(0, 0));
    scene->addChild(n);
    // Six frames are the whole 0.1 s of the move, so the ten frames spent outside the scene must
    // not have counted towards it.
    frame(6);
    EXPECT_EQ(n->getPosition(), Vec2(10, 0));
    n->release();
}
