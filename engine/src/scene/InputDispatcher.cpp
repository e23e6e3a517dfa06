/*
 * Routes a touch or a key release through a node tree: a collecting pass flattens the listeners
 * into drawing order, and a backward walk asks the topmost first. touchDown() fills `claimers_`,
 * and later events of that touch go to this list alone until touchUp() or cancelTouch() empties
 * it. Handlers may change the tree, so each listener's owner is checked again right before its
 * call.
 */
#include "scene/InputDispatcher.h"

#include "engine/Node.h"

namespace engine {

namespace {
bool canReceive(const Node* owner) { return owner && owner->isRunning() && !owner->isEffectivelyPaused(); }
}  // namespace

InputDispatcher::~InputDispatcher() { releaseClaimers(); }

// Same order as drawing: children below the node (negative z), the node, the others.
void InputDispatcher::collectTouch(Node* node) {
    // Returning here drops the whole subtree.
    if (!node->isVisible() || node->isPaused()) return;
    const auto& children = node->getChildren();
    std::size_t i = 0;
    // Relies on children being sorted by z order, as the loop stops at the first one that is not
    // negative. For children at -1, 0 and 2 the order is child -1, this node, child 0, child 2.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collectTouch(children[i]);
    for (TouchListener* l : node->touchListeners()) touchOrder_.push_back(l);
    for (; i < children.size(); ++i) collectTouch(children[i]);
}

void InputDispatcher::collectKeys(Node* node) {
    // Visibility is not tested, so listeners in hidden nodes still get keys.
    if (node->isPaused()) return;
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collectKeys(children[i]);
    for (KeyListener* l : node->keyListeners()) keyOrder_.push_back(l);
    for (; i < children.size(); ++i) collectKeys(children[i]);
}

void InputDispatcher::releaseClaimers() { claimers_.clear(); }

bool InputDispatcher::touchDown(Node* root, Vec2 location) {
    if (active_) cancelTouch();  // a lost "up": the old touch is over
    touch_.location = touch_.startLocation = touch_.previousLocation = location;
    active_ = true;
    // The touch stays active even without a root; its moves and its end then find no claimers.
    if (!root) return false;
    touchOrder_.clear();
    collectTouch(root);
    bool swallowed = false;
    // The index is tested before it is decremented, so the walk ends after element 0 and an empty
    // list is skipped.
    for (std::size_t i = touchOrder_.size(); i-- > 0;) {
        TouchListener* l = touchOrder_[i];
        if (!l->onTouchBegan || !canReceive(l->owner())) continue;
        if (!l->onTouchBegan(touch_)) continue;
        claimers_.push_back(l);
        if (l->isSwallowTouches()) {
            swallowed = true;
            break;
        }
    }
    touchOrder_.clear();
    return swallowed;
}

void InputDispatcher::touchMove(Vec2 location) {
    if (!active_) return;
    touch_.previousLocation = touch_.location;
    touch_.location = location;
    // Index loop: a handler may end the touch (scene change) and empty the list.
    for (std::size_t i = 0; i < claimers_.size(); ++i) {
        TouchListener* l = claimers_[i];
        if (l->onTouchMoved && canReceive(l->owner())) l->onTouchMoved(touch_);
    }
}

void InputDispatcher::touchUp(Vec2 location) {
    if (!active_) return;
    touch_.previousLocation = touch_.location;
    touch_.location = location;
    // Cleared before the handlers run, so a touchDown() from one of them starts afresh and does
    // not cancel this touch.
    active_ = false;
    std::vector<RefPtr<TouchListener>> claimers;
    claimers.swap(claimers_);  // a handler may start a new touch path; keep ours apart
    for (TouchListener* l : claimers)
        if (l->onTouchEnded && canReceive(l->owner())) l->onTouchEnded(touch_);
    claimers.clear();
    // If a handler started a touch that was claimed, the list is in use and must stay as it is.
    if (claimers_.empty()) claimers.swap(claimers_);  // give the capacity back
}

void InputDispatcher::cancelTouch() {
    if (!active_) return;
    // Cleared first, so a cancelTouch() from within a handler returns at once.
    active_ = false;
    std::vector<RefPtr<TouchListener>> claimers;
    claimers.swap(claimers_);
    for (TouchListener* l : claimers)
        if (l->onTouchCancelled && canReceive(l->owner())) l->onTouchCancelled(touch_);
}

bool InputDispatcher::keyReleased(Node* root, int keyCode) {
    if (!root) return false;
    keyOrder_.clear();
    collectKeys(root);
    std::vector<RefPtr<KeyListener>> order;
    order.swap(keyOrder_);  // a handler may send another key through us
    bool swallowed = false;
    for (std::size_t i = order.size(); i-- > 0;) {
        KeyListener* l = order[i];
        if (!l->onKeyReleased || !canReceive(l->owner())) continue;
        // The handler has no say in swallowing; the listener's flag alone decides whether lower
        // ones are asked.
        l->onKeyReleased(keyCode);
        if (l->isSwallowKeys()) {
            swallowed = true;
            break;
        }
    }
    order.clear();
    if (keyOrder_.empty()) keyOrder_.swap(order);
    return swallowed;
}

}  // namespace engine
