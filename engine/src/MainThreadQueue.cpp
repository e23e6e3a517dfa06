#include "MainThreadQueue.h"

#include "engine/MainThread.h"

namespace engine {

MainThreadQueue& MainThreadQueue::getInstance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(work));
}

std::size_t MainThreadQueue::runPending() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (pending_.empty()) return 0;
        running_.swap(pending_);
    }
    // Outside the lock: the work may hand over more, which waits for the next frame.
    const std::size_t count = running_.size();
    for (auto& work : running_) work();
    running_.clear();
    return count;
}

void MainThreadQueue::clear() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        dropped.swap(pending_);
    }
    // Destroyed outside the lock: what the work holds may be let go here.
}

void runOnMainThread(std::function<void()> work) { MainThreadQueue::getInstance().post(std::move(work)); }

}  // namespace engine
