/*
 * Calls each scheduled node's update() or keyed callback once per frame, in list order. Removal
 * only clears an entry's node; compact() erases such entries, after the pass if one is running.
 * Entries hold plain node pointers, so a node must be unscheduled before it is destroyed.
 */
#include "scene/Scheduler.h"

#include <algorithm>

#include "engine/Node.h"

namespace engine {

Scheduler& Scheduler::getInstance() {
    static Scheduler scheduler;
    return scheduler;
}

Scheduler::Entry* Scheduler::find(const Node* node, const std::string& key) const {
    // `scheduleCount_` counts the node's live entries, so an unscheduled node costs no scan.
    // Retired entries have a null node and never match.
    if (node->scheduleCount_ == 0) return nullptr;
    for (const auto& e : entries_)
        if (e->node == node && e->key == key) return e.get();
    return nullptr;
}

void Scheduler::scheduleUpdate(Node* node) {
    // A second call changes nothing, so update() still runs once per frame.
    if (find(node, "")) return;
    auto e = std::make_unique<Entry>();
    e->node = node;
    entries_.push_back(std::move(e));
    ++node->scheduleCount_;
}

void Scheduler::unscheduleUpdate(Node* node) { unschedule(node, ""); }

void Scheduler::schedule(Node* node, const std::string& key, std::function<void(float)> callback) {
    if (key.empty()) return;  // the empty key is the node's update()
    if (Entry* old = find(node, key)) {
        // Outside a pass the callback is replaced in place and keeps its position. During a pass
        // the new entry goes to the end of the list and first runs in the next frame.
        if (!updating_) {
            old->callback = std::move(callback);
            return;
        }
        // The old callback may be the one running right now: retire it instead
        // of overwriting it under its own feet.
        retire(*old);
    }
    auto e = std::make_unique<Entry>();
    e->node = node;
    e->key = key;
    e->callback = std::move(callback);
    entries_.push_back(std::move(e));
    ++node->scheduleCount_;
}

void Scheduler::retire(Entry& e) {
    --e.node->scheduleCount_;
    // The callback is left alone, as it may be executing; it is freed when compact() erases the
    // entry.
    e.node = nullptr;
    hasDead_ = true;
}

void Scheduler::unschedule(Node* node, const std::string& key) {
    Entry* e = find(node, key);
    if (!e) return;
    retire(*e);
    if (!updating_) compact();
}

void Scheduler::unscheduleAll(Node* node) {
    if (node->scheduleCount_ == 0) return;
    for (auto& e : entries_)
        if (e->node == node) retire(*e);
    if (!updating_) compact();
}

bool Scheduler::isScheduled(const Node* node, const std::string& key) const { return find(node, key) != nullptr; }

void Scheduler::compact() {
    if (!hasDead_) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->node == nullptr; }),
                   entries_.end());
    hasDead_ = false;
}

void Scheduler::update(float dt) {
    updating_ = true;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Entries are allocated separately, so this pointer stays valid when a callback schedules
        // more and the vector grows.
        Entry* e = entries_[i].get();
        Node* node = e->node;
        // Also skips an entry that an earlier callback of this same pass has retired.
        if (!node || !node->isRunning() || node->isEffectivelyPaused()) continue;
        // The callback may remove its own node from the tree; keep it alive until it returns.
        const RefPtr<Node> keepNode = node;
        if (e->key.empty())
            node->update(dt);
        else
            e->callback(dt);
    }
    updating_ = false;
    compact();
}

// Counts live entries only, since retired ones stay in the list until the pass ends.
std::size_t Scheduler::size() const {
    std::size_t n = 0;
    for (const auto& e : entries_)
        if (e->node) ++n;
    return n;
}

}  // namespace engine
