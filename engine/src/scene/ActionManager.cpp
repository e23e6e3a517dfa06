/*
 * Steps a flat list of action and target pairs in the order they were added. Removal has two
 * stages: retire() blanks the entry at once, and compact() erases blank entries only outside
 * update(), so the indexes used there stay valid. Each node's `actionCount_` follows its live
 * entries.
 */
#include "scene/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Node.h"

namespace engine {

ActionManager& ActionManager::getInstance() {
    static ActionManager manager;
    return manager;
}

void ActionManager::add(Action* action, Node* target) {
    // Listed and counted before it starts, so a removal made from startWithTarget() already finds
    // it.
    entries_.push_back(Entry{target, action});
    ++target->actionCount_;
    action->startWithTarget(target);
}

void ActionManager::retire(Entry& e) {
    Node* target = e.target;
    // The local reference keeps the action alive through stop(), which runs last, when the entry
    // and the counter are already settled.
    const RefPtr<Action> action = std::move(e.action);
    e.target = nullptr;
    --target->actionCount_;
    hasDead_ = true;
    action->stop();
}

void ActionManager::remove(Action* action) {
    for (auto& e : entries_)
        if (e.action == action && e.target) {
            retire(e);
            break;
        }
    if (!updating_) compact();
}

void ActionManager::removeAllForTarget(Node* target) {
    // The counter spares nodes without actions a scan of the whole list.
    if (target->actionCount_ == 0) return;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].target == target) retire(entries_[i]);
    if (!updating_) compact();
}

void ActionManager::compact() {
    if (!hasDead_) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.target == nullptr; }),
                   entries_.end());
    hasDead_ = false;
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Fixed before the loop: entries appended by a step lie beyond it and wait for the next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Node* target = entries_[i].target;
        if (!target || !target->isRunning() || target->isEffectivelyPaused()) continue;
        // A step may call a function that stops this action or removes its node.
        const RefPtr<Node> keepTarget = target;
        const RefPtr<Action> action = entries_[i].action;
        action->step(dt);
        // Index, not reference: the step may have started new actions (the vector grew).
        if (entries_[i].action == action.get() && action->isDone()) retire(entries_[i]);
    }
    updating_ = false;
    compact();
}

}  // namespace engine
