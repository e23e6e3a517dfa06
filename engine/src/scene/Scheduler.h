#pragma once
// Per-frame callbacks of all nodes, called in the order they were scheduled.
// A node's callbacks run while it is part of the running scene and neither it
// nor an ancestor is paused.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    static Scheduler& getInstance();

    void scheduleUpdate(Node* node);
    void unscheduleUpdate(Node* node);
    // Replaces a callback under the same key, keeping its place in the order.
    void schedule(Node* node, const std::string& key, std::function<void(float)> callback);
    void unschedule(Node* node, const std::string& key);
    void unscheduleAll(Node* node);
    bool isScheduled(const Node* node, const std::string& key) const;  // "" = update()

    // One frame of callbacks. Callbacks added meanwhile start next frame.
    void update(float dt);
    std::size_t size() const;

private:
    struct Entry {
        Node* node = nullptr;  // null once removed
        std::string key;       // empty: the node's update()
        std::function<void(float)> callback;
    };
    Entry* find(const Node* node, const std::string& key) const;
    void retire(Entry& e);  // marks it dead; compact() drops it outside an update
    void compact();

    // Entries live behind pointers so that a callback can add or remove
    // callbacks while it runs without moving the one being called.
    std::vector<std::unique_ptr<Entry>> entries_;
    bool updating_ = false;
    bool hasDead_ = false;
};

}  // namespace engine
