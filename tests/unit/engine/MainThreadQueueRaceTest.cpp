// The main-thread queue under ThreadSanitizer: several threads hand work over
// while the main thread takes it frame after frame, as the ad kit's report
// does while the game runs. A race in the queue fails the run.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "MainThreadQueue.h"
#include "engine/MainThread.h"

TEST(MainThreadQueueRace, WorkFromSeveralThreadsWhileTheMainThreadTakesIt) {
    constexpr int kThreads = 4, kItems = 500;
    std::vector<int> perThread(kThreads, 0);  // touched by the work only, so only on this thread
    std::atomic<int> finished{0};
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([&, t] {
            for (int i = 0; i < kItems; ++i) engine::runOnMainThread([&perThread, t] { ++perThread[std::size_t(t)]; });
            ++finished;
        });
    while (finished < kThreads) engine::MainThreadQueue::getInstance().runPending();
    for (auto& p : posters) p.join();
    engine::MainThreadQueue::getInstance().runPending();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(perThread[std::size_t(t)], kItems);
}
