// The message box: drawn above the game, which keeps running; the next touch
// closes it and reaches nobody; it is logged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "EngineFixture.h"
#include "engine/EventLog.h"
#include "engine/Input.h"
#include "engine/Utils.h"

using namespace engine;

using MessageBoxTest = enginetest::EngineTest;

TEST_F(MessageBoxTest, TheDismissingTouchIsConsumedAndTheGameKeepsRunning) {
    const auto logPath = std::filesystem::temp_directory_path() / "engine_messagebox_log.jsonl";
    EventLog::getInstance().open(logPath.string());

    Scene* scene = runEmptyScene();
    scene->addChild(ColorLayer::create(Color(10, 20, 30)));
    int updates = 0, began = 0, ended = 0;
    scene->schedule("tick", [&](float) { ++updates; });
    auto* l = TouchListener::create();
    l->onTouchBegan = [&](const Touch&) { return ++began, true; };
    l->onTouchEnded = [&](const Touch&) { ++ended; };
    scene->addTouchListener(l);
    frame();
    const std::size_t sceneQuads = backend.quads.size();

    messageBox("No life left", "Info");
    frame(5);
    EXPECT_EQ(updates, 6) << "the game does not wait for the box";
    EXPECT_GT(backend.quads.size(), sceneQuads) << "the box is drawn";
    EXPECT_NE(backend.quads.back().texture, 0u) << "and drawn last, above the scene";

    backend.touch(InputType::TouchDown, 640, 360);
    frame();
    backend.touch(InputType::TouchMove, 650, 360);
    backend.touch(InputType::TouchUp, 650, 360);
    frame();
    EXPECT_EQ(began + ended, 0) << "the touch that closes the box reaches nobody";
    EXPECT_EQ(backend.quads.size(), sceneQuads) << "the box is gone";

    backend.touch(InputType::TouchDown, 640, 360);
    backend.touch(InputType::TouchUp, 640, 360);
    frame();
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 1);

    EventLog::getInstance().open("");
    std::stringstream log;
    log << std::ifstream(logPath).rdbuf();
    std::filesystem::remove(logPath);
    EXPECT_NE(log.str().find("{\"frame\": 1, \"event\": \"messagebox\", \"title\": \"Info\", \"text\": \"No life left\"}"),
              std::string::npos)
        << log.str();
}

TEST_F(MessageBoxTest, BoxesQueueAndCloseOneTouchAtATime) {
    Scene* scene = runEmptyScene();
    int began = 0;
    auto* l = TouchListener::create();
    l->onTouchBegan = [&](const Touch&) { return ++began, true; };
    scene->addTouchListener(l);
    messageBox("first", "Info");
    messageBox("second", "Info");
    for (int i = 0; i < 3; ++i) {
        backend.touch(InputType::TouchDown, 1, 1);
        backend.touch(InputType::TouchUp, 1, 1);
        frame();
    }
    EXPECT_EQ(began, 1) << "two touches closed two boxes, the third reached the game";
}
