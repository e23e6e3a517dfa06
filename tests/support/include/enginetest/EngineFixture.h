#pragma once
// Every engine test starts with a fresh Director on a recording backend with
// a 1280 x 720 view, and checks at the end that no engine object outlived it.
#include <gtest/gtest.h>

#include "enginetest/RecordingBackend.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Ref.h"

namespace enginetest {

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        liveAtStart_ = engine::Ref::liveCount();
        director().setBackend(backend.backend());
        director().createView("test", 1280, 720);
    }
    void TearDown() override {
        director().reset();
        engine::AutoreleasePool::current().drain();
        director().setBackend(nullptr);
        EXPECT_EQ(engine::Ref::liveCount(), liveAtStart_) << "engine objects leaked";
    }

    static engine::Director& director() { return engine::Director::getInstance(); }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) director().stepFrame(kDt);
    }
    // A running scene with nothing in it.
    engine::Scene* runEmptyScene() {
        engine::Scene* s = engine::Scene::create();
        director().runWithScene(s);
        return s;
    }

    RecordingBackend backend;

private:
    std::size_t liveAtStart_ = 0;
};

}  // namespace enginetest
