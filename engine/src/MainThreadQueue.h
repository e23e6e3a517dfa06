#pragma once
// The queue behind runOnMainThread: any thread adds work under a lock; the
// Director takes the whole batch once a frame and runs it on the main thread
// outside the lock, so work may hand over more work (it runs next frame).
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    // Work waiting at most; more is dropped (with a line on standard error)
    // rather than let a thread that hands over without pause exhaust memory.
    static constexpr std::size_t kMostWaiting = 4096;

    static MainThreadQueue& getInstance();
    // False when the queue was full and the work was dropped.
    bool post(std::function<void()> work);
    // Runs the work handed over before this call; returns how much ran.
    std::size_t runPending();
    // Drops the work not run yet (a reset of the Director).
    void clear();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;  // guarded by mutex_
    std::size_t dropped_ = 0;                     // guarded by mutex_; since the last batch ran
    std::vector<std::function<void()>> running_;  // main thread only; kept for its capacity
};

}  // namespace engine
