// The node tree: drawing order, names, removal and bounding boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "enginetest/EngineFixture.h"
#include "engine/Action.h"
#include "engine/Node.h"

using namespace engine;

using NodeTest = enginetest::EngineTest;

namespace {
// Joins the direct children's names in the order getChildren() gives them. The tests use
// one-letter names, so each letter of the result is one child and its place in the string is its
// place in the drawing order.
std::string order(const Node* parent) {
    std::string s;
    for (const Node* c : parent->getChildren()) s += c->getName();
    return s;
}
}  // namespace

TEST_F(NodeTest, ChildrenDrawByZThenByArrival) {
    Node* root = Node::create();
    root->addChild(Node::create(), 2, "a");
    root->addChild(Node::create(), 0, "b");
    root->addChild(Node::create(), 2, "c");  // equal z: after "a"
    root->addChild(Node::create(), -1, "d");
    root->addChild(Node::create(), 0, "e");
    // The z values are d -1, b and e 0, a and c 2. Within an equal z the earlier arrival comes
    // first, so b precedes e and a precedes c.
    EXPECT_EQ(order(root), "dbeac");

    // Re-ordering puts the node above the siblings that share its new z.
    root->getChildByName("b")->setLocalZOrder(2);
    // b leaves z 0 for 2, where a and c already are. It counts as the newest arrival there, so it
    // lands after both and not in the place its first addChild would give it.
    EXPECT_EQ(order(root), "deacb");
    root->getChildByName("c")->setLocalZOrder(-5);
    EXPECT_EQ(order(root), "cdeab");
}

TEST_F(NodeTest, FindRemoveAndIsChildByName) {
    Node* root = Node::create();
    Node* gaming = Node::create();
    Node* grandchild = Node::create();
    root->addChild(gaming, 0, "gaming");
    gaming->addChild(grandchild, 0, "deep");
    EXPECT_EQ(root->getChildByName("gaming"), gaming);
    EXPECT_EQ(root->getChildByName("deep"), nullptr) << "lookup is among direct children only";
    EXPECT_EQ(root->getChildByName("missing"), nullptr);
    EXPECT_TRUE(root->isChild(gaming));
    EXPECT_FALSE(root->isChild(grandchild));
    EXPECT_FALSE(root->isChild(nullptr));

    root->removeChildByName("gaming");
    EXPECT_EQ(root->getChildrenCount(), 0u);
    // No frame runs in this test, so the autorelease pool has not drained and the pointer to the
    // removed node can still be passed on.
    EXPECT_FALSE(root->isChild(gaming));
    root->removeChildByName("gaming");  // nothing left to remove: harmless
}

TEST_F(NodeTest, AChildHasOneParent) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    b->addChild(child);  // refused: still a's
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    a->addChild(a);  // a node is never its own child
    // The one child counted is the node added first; adding a to itself must leave the list as it
    // was.
    EXPECT_EQ(a->getChildrenCount(), 1u);
}

TEST_F(NodeTest, RemovalStopsActionsAndCleanupStopsSchedules) {
    Scene* scene = runEmptyScene();
    Node* kept = Node::create();
    Node* cleaned = Node::create();
    int keptCalls = 0, cleanedCalls = 0;
    for (auto [node, calls] : {std::pair{kept, &keptCalls}, std::pair{cleaned, &cleanedCalls}}) {
        scene->addChild(node);
        node->runAction(MoveTo::create(1, Vec2(100, 0)));
        // Before C++20 a lambda cannot capture a structured binding directly, so the pointer is
        // copied into c. It points to a counter declared outside the loop, which outlives the
        // iteration.
        node->schedule("tick", [c = calls](float) { ++*c; });
    }
    frame();
    // The frame above drained the pool, so the scene's reference can no longer be relied on once
    // the node is removed. Without this retain the later uses of kept could touch a destroyed
    // node.
    kept->retain();
    scene->removeChild(kept, false);
    scene->removeChild(cleaned, true);
    EXPECT_EQ(kept->getNumberOfRunningActions(), 0u);
    frame(3);
    EXPECT_EQ(keptCalls, 1) << "a removed node is out of the scene and gets no callbacks";

    // Without cleanup the schedule comes back with the node; the action does not.
    scene->addChild(kept);
    frame();
    // One call came before the removal and one after the return. The three frames spent outside
    // the scene are not made up for.
    EXPECT_EQ(keptCalls, 2);
    EXPECT_EQ(kept->getNumberOfRunningActions(), 0u);
    kept->release();
}

// One row of the bounding box table. The anchor is a fraction of the content size, the position is
// where that anchor lands in the parent, the rotation is in degrees, and expected lists x, y,
// width and height.
struct BoxCase {
    const char* what;
    Size content;
    Vec2 anchor, position;
    float scaleX, scaleY, rotation;
    Rect expected;
};

// Takes WithParamInterface and not TestWithParam, because the latter derives from testing::Test as
// well and the fixture would then have that base twice.
class BoundingBoxTest : public enginetest::EngineTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoundingBoxTest, IsTheContentAfterScaleAndRotationInParentSpace) {
    const BoxCase& c = GetParam();
    Node* n = Node::create();
    n->setContentSize(c.content);
    n->setAnchorPoint(c.anchor);
    n->setPosition(c.position);
    n->setScale(c.scaleX, c.scaleY);
    n->setRotation(c.rotation);
    const Rect box = n->getBoundingBox();
    // The tolerance leaves room for float trigonometry and for expected values written with four
    // decimals.
    EXPECT_NEAR(box.minX(), c.expected.minX(), 1e-3) << c.what;
    EXPECT_NEAR(box.minY(), c.expected.minY(), 1e-3) << c.what;
    EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3) << c.what;
    EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3) << c.what;
}

// In the eighth turn the corners of the 100 by 100 square lie 50 * sqrt(2) = 70.7107 from the
// centre, which gives the half width of the box. The quarter turn makes 100 by 50 into 50 by 100
// around the same centre.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoundingBoxTest,
    ::testing::Values(
        BoxCase{"plain, origin anchor", {100, 50}, {0, 0}, {10, 20}, 1, 1, 0, {10, 20, 100, 50}},
        BoxCase{"centre anchor", {100, 50}, {0.5f, 0.5f}, {200, 100}, 1, 1, 0, {150, 75, 100, 50}},
        BoxCase{"scaled per axis about the centre", {100, 50}, {0.5f, 0.5f}, {200, 100}, 2, 0.5f, 0,
                {100, 87.5f, 200, 25}},
        BoxCase{"negative scale (mirrored) keeps a positive box", {100, 50}, {0.5f, 0.5f}, {0, 0}, -1, 1, 0,
                {-50, -25, 100, 50}},
        BoxCase{"quarter turn swaps the sides", {100, 50}, {0.5f, 0.5f}, {0, 0}, 1, 1, 90, {-25, -50, 50, 100}},
        BoxCase{"eighth turn grows the box", {100, 100}, {0.5f, 0.5f}, {0, 0}, 1, 1, 45,
                {-70.7107f, -70.7107f, 141.4214f, 141.4214f}},
        BoxCase{"scale 0 collapses to the anchor", {100, 50}, {0.5f, 0.5f}, {30, 40}, 0, 0, 0, {30, 40, 0, 0}}));

TEST_F(NodeTest, ClockwiseRotationAndWorldConversionRoundTrip) {
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize(Size(10, 10));
    child->setPosition(5, 0);
    child->setRotation(90);  // clockwise on screen: local +x points down
    parent->addChild(child);
    // The quarter turn takes (10, 0) to (0, -10), the child's position makes it (5, -10), the
    // parent's scale (10, -20) and the parent's position (110, 80).
    const Vec2 w = child->convertToWorldSpace(Vec2(10, 0));
    EXPECT_NEAR(w.x, 110, 1e-4);
    EXPECT_NEAR(w.y, 80, 1e-4);
    const Vec2 back = child->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, 10, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
}

TEST_F(NodeTest, DrawingFollowsTheTreeWithOpacityMultipliedAndHiddenSubtreesSkipped) {
    Scene* scene = runEmptyScene();
    // The red channel serves as an identity from 1 to 5, so a recorded quad can be traced to its
    // layer whatever happens to its alpha.
    auto* parent = ColorLayer::create(Color(1, 0, 0, 255), 10, 10);
    auto* below = ColorLayer::create(Color(2, 0, 0, 255), 10, 10);
    auto* above = ColorLayer::create(Color(3, 0, 0, 128), 10, 10);
    auto* hidden = ColorLayer::create(Color(4, 0, 0, 255), 10, 10);
    auto* underHidden = ColorLayer::create(Color(5, 0, 0, 255), 10, 10);
    scene->addChild(parent);
    parent->addChild(above, 1);
    parent->addChild(below, -1);
    parent->addChild(hidden, 2);
    hidden->addChild(underHidden);
    hidden->setVisible(false);
    parent->setOpacity(128);
    parent->setPosition(100, 50);
    frame();
    // Five layers exist, but hidden is invisible and takes underHidden with it, although that
    // one's own visible flag was never changed.
    ASSERT_EQ(backend.quads().size(), 3u);
    EXPECT_EQ(backend.quads()[0].quad.color.r, 2) << "negative z below its parent";
    EXPECT_EQ(backend.quads()[1].quad.color.r, 1);
    EXPECT_EQ(backend.quads()[2].quad.color.r, 3);
    EXPECT_EQ(backend.quads()[1].quad.color.a, 128);
    // The layer's own alpha of 128 is scaled by the parent's 128 of 255: 128 * 128 / 255 is about
    // 64.
    EXPECT_EQ(backend.quads()[2].quad.color.a, 64) << "opacity multiplies down the tree";
    EXPECT_EQ(backend.quads()[2].quad.corners[0], Vec2(100, 50)) << "children sit in their parent's space";
}
