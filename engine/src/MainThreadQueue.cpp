#include "MainThreadQueue.h"

#include "engine/MainThread.h"

#include <cstdio>

namespace engine {

MainThreadQueue& MainThreadQueue::getInstance() {
    static MainThreadQueue queue;
    return queue;
}

bool MainThreadQueue::post(std::function<void()> work) {
    if (!work) return true;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (pending_.size() < kMostWaiting) {
            pending_.push_back(std::move(work));
            return true;
        }
        // One line when the queue fills; the count follows when it drains.
        if (dropped_++ > 0) return false;
    }
    std::fprintf(stderr, "sugartrail: the main thread's queue is full (%zu waiting); work handed over is dropped\n",
                 kMostWaiting);
    return false;
}

std::size_t MainThreadQueue::runPending() {
    std::size_t dropped = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        dropped = dropped_;
        dropped_ = 0;
        if (pending_.empty()) return 0;
        running_.swap(pending_);
    }
    if (dropped > 0) std::fprintf(stderr, "sugartrail: %zu pieces of work handed to the main thread were dropped\n", dropped);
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
