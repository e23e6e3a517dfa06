// The scene graph's node.
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/Action.h"
#include "engine/Input.h"
#include "engine/Renderer.h"
#include "scene/ActionManager.h"
#include "scene/Scheduler.h"

namespace engine {

namespace {
// Order of arrival across the whole process, so a node re-ordered with
// setLocalZOrder goes above the siblings that share its new z.
uint64_t gNextArrival = 1;

// Adding 127 rounds to the nearest step instead of down: 3 times 128 is 384, which gives 2 here
// and would give 1 without it. 255 leaves the other factor unchanged.
uint8_t multiplyOpacity(uint8_t a, uint8_t b) { return uint8_t((unsigned(a) * unsigned(b) + 127) / 255); }
}  // namespace

Node::Node() = default;

// A child that someone else retains outlives this node, so its parent pointer is cleared first;
// the release may delete the child, so it comes last. No onExit is sent from here.
Node::~Node() {
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    ActionManager::getInstance().removeAllForTarget(this);
    Scheduler::getInstance().unscheduleAll(this);
    removeAllListeners();
}

Node* Node::create() {
    auto* n = new (std::nothrow) Node();
    return finishCreate(n, n && n->init());
}

// --- transform -------------------------------------------------------------------

Affine Node::nodeToParentTransform() const {
    // Local point -> minus anchor -> scale -> clockwise rotation -> position.
    if (rotation_ != trigRotation_) {
        // Sine and cosine are worked out again only when the rotation differs from the one they
        // were kept for, since visit asks for this transform on every draw.
        const float rad = rotation_ * float(M_PI) / 180.0f;
        trigRotation_ = rotation_;
        trigCos_ = std::cos(rad);
        trigSin_ = std::sin(rad);
    }
    const float cosR = trigCos_, sinR = trigSin_;
    Affine t;
    // With y pointing up, a positive angle turns clockwise: at 90 degrees and scale 1, the local
    // point (1, 0) lands on (0, -1).
    t.a = scaleX_ * cosR;
    t.b = -scaleX_ * sinR;
    t.c = scaleY_ * sinR;
    t.d = scaleY_ * cosR;
    const float ax = anchor_.x * contentSize_.width, ay = anchor_.y * contentSize_.height;
    // Shifts the result so that the anchor point, not the local origin, lands on position_. A 100
    // by 50 node anchored at its middle, scaled by 2 and placed at (300, 200), gets tx 300 - 100 =
    // 200 and ty 200 - 50 = 150.
    t.tx = position_.x - (t.a * ax + t.c * ay);
    t.ty = position_.y - (t.b * ax + t.d * ay);
    return t;
}

// Applies the node's own transform first, then each ancestor's up to the root. Nothing is cached
// but the sines and cosines, so the cost grows with depth.
Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = t.then(p->nodeToParentTransform());
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return nodeToWorldTransform().inverse().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(Vec2 localPoint) const { return nodeToWorldTransform().apply(localPoint); }

// In the parent's space, and from this node's contentSize_ alone: children that reach beyond it do
// not widen the box.
Rect Node::getBoundingBox() const {
    return nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- children ----------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->z_ : 0); }

void Node::addChild(Node* child, int z) { addChild(child, z, child ? child->name_ : std::string()); }

// Retains the child and overwrites its z and name; the shorter overloads pass the child's present
// values to keep them. A child that has a parent is left where it is, so moving one means removing
// it first.
void Node::addChild(Node* child, int z, const std::string& name) {
    if (!child || child == this || child->parent_) return;  // a node has one parent
    child->retain();
    child->parent_ = this;
    child->z_ = z;
    child->name_ = name;
    child->arrival_ = gNextArrival++;
    insertChildSorted(child);
    // Comes last, so onEnter finds the child linked and in its place. Under a parent that is not
    // running, the child enters later, with the parent's own onEnter.
    if (running_) child->onEnter();
}

void Node::insertChildSorted(Node* child) {
    // Children stay sorted by z, then arrival: the new one goes after every sibling of equal z.
    auto pos = std::upper_bound(children_.begin(), children_.end(), child, [](const Node* a, const Node* b) {
        return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
    });
    children_.insert(pos, child);
}

void Node::setLocalZOrder(int z) {
    if (!parent_) {
        z_ = z;
        return;
    }
    auto& siblings = parent_->children_;
    // Leaves the list before z_ changes, because insertChildSorted searches by z_ and needs the
    // rest in order. Setting the same z again still moves the node: of A, B, C at z 0, setting A
    // to 0 gives B, C, A.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    z_ = z;
    arrival_ = gNextArrival++;
    parent_->insertChildSorted(this);
}

// Looks at direct children only; when several share the name, the lowest in drawing order wins.
Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

bool Node::isChild(const Node* node) const { return node && node->parent_ == this; }

void Node::stopActionsOfSubtree() {
    stopAllActions();
    for (Node* c : children_) c->stopActionsOfSubtree();
}

// Leaves actions alone: detachChild stops those whether or not it cleans up.
void Node::cleanupSubtree() {
    unscheduleAll();
    removeAllListeners();
    for (Node* c : children_) c->cleanupSubtree();
}

// The child exits while still linked to its parent. Without cleanup it keeps its schedules and
// listeners, ready to be added again, but its actions stop either way.
void Node::detachChild(std::size_t index, bool cleanup) {
    Node* child = children_[index];
    if (child->running_) child->onExit();
    child->stopActionsOfSubtree();
    if (cleanup) child->cleanupSubtree();
    // onExit may have changed the children; find the child again.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
    // May be the last reference, so the child must not be touched after this.
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) detachChild(std::size_t(it - children_.begin()), cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) { removeChild(getChildByName(name), cleanup); }

// Asks for the size anew each round, since an onExit may change the list; going from the back also
// spares moving the remaining children.
void Node::removeAllChildren(bool cleanup) {
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// --- actions -------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    ActionManager::getInstance().add(action, this);
    return action;
}

void Node::stopAllActions() { ActionManager::getInstance().removeAllForTarget(this); }

void Node::stopAction(Action* action) {
    // The target check keeps one node from stopping an action that runs on another.
    if (action && action->getTarget() == this) ActionManager::getInstance().remove(action);
}

std::size_t Node::getNumberOfRunningActions() const { return actionCount_; }

// --- scheduling ------------------------------------------------------------------------

void Node::scheduleUpdate() { Scheduler::getInstance().scheduleUpdate(this); }

void Node::unscheduleUpdate() { Scheduler::getInstance().unscheduleUpdate(this); }

void Node::schedule(const std::string& key, std::function<void(float)> callback) {
    Scheduler::getInstance().schedule(this, key, std::move(callback));
}

void Node::unschedule(const std::string& key) { Scheduler::getInstance().unschedule(this, key); }

void Node::unscheduleAll() { Scheduler::getInstance().unscheduleAll(this); }

// --- input ---------------------------------------------------------------------------

void Node::addTouchListener(TouchListener* listener) {
    // A listener serves one node at a time; adding it again, here or elsewhere, does nothing until
    // removeAllListeners has cleared its owner.
    if (!listener || listener->owner_) return;
    listener->retain();
    listener->owner_ = this;
    touchListeners_.push_back(listener);
}

void Node::addKeyListener(KeyListener* listener) {
    if (!listener || listener->owner_) return;
    listener->retain();
    listener->owner_ = this;
    keyListeners_.push_back(listener);
}

void Node::removeAllListeners() {
    // Detach first: a touch in progress may still hold a listener; it sees no owner and stays quiet.
    for (TouchListener* l : touchListeners_) {
        l->owner_ = nullptr;
        l->release();
    }
    touchListeners_.clear();
    for (KeyListener* l : keyListeners_) {
        l->owner_ = nullptr;
        l->release();
    }
    keyListeners_.clear();
}

// --- pause -----------------------------------------------------------------------------

void Node::pause() { pausedSelf_ = true; }

// Clears this node's own flag only; under a paused ancestor it still counts as paused.
void Node::resume() { pausedSelf_ = false; }

bool Node::isEffectivelyPaused() const {
    for (const Node* n = this; n; n = n->parent_)
        if (n->pausedSelf_) return true;
    return false;
}

// --- drawing ------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity) {
    // Hiding a node hides its whole subtree, as the children are visited only from here.
    if (!visible_) return;
    const Affine toWorld = nodeToParentTransform().then(parentToWorld);
    const uint8_t opacity = multiplyOpacity(parentOpacity, opacity_);
    // One index serves both loops because children_ is sorted by z: with children at -1, 0 and 2,
    // the first is drawn behind this node and the other two in front.
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(renderer, toWorld, opacity);
    // Gets the parent's opacity, not the product, because displayedOpacity multiplies opacity_ in
    // itself. Passing the product would count it twice: 128 would show as 64.
    draw(renderer, toWorld, parentOpacity);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, toWorld, opacity);
}

void Node::draw(Renderer&, const Affine&, uint8_t) {}

uint8_t Node::displayedOpacity(uint8_t parentOpacity) const { return multiplyOpacity(parentOpacity, opacity_); }

// Only opacity comes down from the parent; the tint is this node's own.
Color Node::displayedColor(uint8_t parentOpacity) const {
    return Color(tint_.r, tint_.g, tint_.b, displayedOpacity(parentOpacity));
}

void Node::onEnter() {
    // Set before the children enter, so that one added meanwhile is entered by addChild at once;
    // the running_ check below then keeps it from entering twice.
    running_ = true;
    // Index loop: a child's onEnter may add siblings.
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (!children_[i]->running_) children_[i]->onEnter();
}

void Node::onExit() {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->running_) children_[i]->onExit();
    // Cleared last, so the children exit while their parent still counts as running.
    running_ = false;
}

}  // namespace engine
