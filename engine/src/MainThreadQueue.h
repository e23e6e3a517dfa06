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
    static MainThreadQueue& getInstance();
    void post(std::function<void()> work);
    // Runs the work handed over before this call; returns how much ran.
    std::size_t runPending();
    // Drops the work not run yet (a reset of the Director).
    void clear();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;  // guarded by mutex_
    std::vector<std::function<void()>> running_;  // main thread only; kept for its capacity
};

}  // namespace engine
