// Work handed to the main thread: when in the frame it runs, in what order,
// and that work posted from another thread while frames run arrives whole,
// on the main thread.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "enginetest/EngineFixture.h"
#include "engine/MainThread.h"
#include "engine/Node.h"
#include "MainThreadQueue.h"

using namespace engine;

using MainThreadTest = enginetest::EngineTest;

namespace {
// A node whose per-frame callback notes the frame's order of events.
struct Recorder : Node {
    std::vector<std::string>* log = nullptr;
    void update(float) override { log->push_back("update"); }
};
}  // namespace

TEST_F(MainThreadTest, WorkRunsAtTheNextFrameBeforeItsCallbacksInOrder) {
    std::vector<std::string> log;
    Scene* scene = runEmptyScene();
    auto* recorder = new Recorder();
    recorder->autorelease();
    recorder->log = &log;
    scene->addChild(recorder);
    recorder->scheduleUpdate();

    runOnMainThread([&] { log.push_back("first"); });
    runOnMainThread([&] {
        log.push_back("second");
        // Handed over by work: it waits for the frame after.
        runOnMainThread([&] { log.push_back("later"); });
    });
    EXPECT_TRUE(log.empty()) << "nothing runs before a frame";
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "update"}));
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "update", "later", "update"}));
}

TEST_F(MainThreadTest, WorkWaitsWhileTheFrameLoopStandsStillAndAResetDropsIt) {
    runEmptyScene();
    int ran = 0;
    director().stopAnimation();
    runOnMainThread([&] { ++ran; });
    frame(3);
    EXPECT_EQ(ran, 0) << "in the background no frame runs, so neither does the work";
    director().startAnimation();
    frame();
    EXPECT_EQ(ran, 1);

    runOnMainThread([&] { ++ran; });
    director().reset();
    runEmptyScene();
    frame();
    EXPECT_EQ(ran, 1) << "a reset drops the work of the run before";
}

TEST_F(MainThreadTest, WorkFromAnotherThreadWhileFramesRunArrivesWholeInOrderOnTheMainThread) {
    runEmptyScene();
    constexpr int kItems = 2000;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> arrived;  // main thread only
    int offMainThread = 0;
    std::atomic<bool> posted{false};

    std::thread poster([&] {
        for (int i = 0; i < kItems; ++i)
            runOnMainThread([&, i] {
                arrived.push_back(i);
                if (std::this_thread::get_id() != mainThread) ++offMainThread;
            });
        posted = true;
    });
    // Frames run while the other thread posts; then one more takes what is left.
    while (!posted) frame();
    poster.join();
    frame();

    EXPECT_EQ(offMainThread, 0);
    ASSERT_EQ(int(arrived.size()), kItems);
    for (int i = 0; i < kItems; ++i) ASSERT_EQ(arrived[std::size_t(i)], i);
}

// A thread that hands over work without pause cannot exhaust memory: what
// comes after the queue is full is dropped, and the game goes on.
TEST_F(MainThreadTest, AFullQueueDropsWhatComesAfterAndTheGameGoesOn) {
    runEmptyScene();
    std::atomic<int> ran{0};
    std::thread flood([&] {
        for (std::size_t k = 0; k < MainThreadQueue::kMostWaiting + 500; ++k) runOnMainThread([&] { ++ran; });
    });
    flood.join();
    director().stepFrame(1.0 / 60);
    EXPECT_EQ(ran, static_cast<int>(MainThreadQueue::kMostWaiting));
    // Room again after the frame.
    runOnMainThread([&] { ++ran; });
    director().stepFrame(1.0 / 60);
    EXPECT_EQ(ran, static_cast<int>(MainThreadQueue::kMostWaiting) + 1);
}
