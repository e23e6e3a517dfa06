#pragma once
// The running actions of all nodes, stepped once per frame after the per-frame
// callbacks. An action advances only while its node is in the running scene
// and neither it nor an ancestor is paused, so a paused action resumes exactly
// where it stopped.
#include <vector>

#include "engine/Action.h"
#include "engine/Ref.h"

namespace engine {

class Node;

class ActionManager {
public:
    static ActionManager& getInstance();

    void add(Action* action, Node* target);  // retains the action and starts it on the target
    void remove(Action* action);
    void removeAllForTarget(Node* target);
    // One frame of actions; actions started meanwhile take their first step next frame.
    void update(float dt);

private:
    struct Entry {
        Node* target = nullptr;  // null once removed
        RefPtr<Action> action;
    };
    void retire(Entry& e);
    void compact();

    std::vector<Entry> entries_;
    bool updating_ = false;
    bool hasDead_ = false;
};

}  // namespace engine
