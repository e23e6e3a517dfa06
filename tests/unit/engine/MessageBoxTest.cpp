// The message box: drawn above the game, which keeps running; the next touch
// closes it and reaches nobody; it is logged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "enginetest/EngineFixture.h"
#include "HeadlessFixture.h"
#include "engine/EventLog.h"
#include "engine/Input.h"
#include "engine/Utils.h"

using namespace engine;

using MessageBoxTest = enginetest::EngineTest;

TEST_F(MessageBoxTest, TheDismissingTouchIsConsumedAndTheGameKeepsRunning) {
    const auto logPath = std::filesystem::temp_directory_path() /
                         ("engine_messagebox_log_" + std::to_string(getpid()) + ".jsonl");
    // Opened before the box is requested, so that its event lands in this file.
    EventLog::getInstance().open(logPath.string());

    Scene* scene = runEmptyScene();
    scene->addChild(ColorLayer::create(Color(10, 20, 30)));
    int updates = 0, began = 0, ended = 0;
    scene->schedule("tick", [&](float) { ++updates; });
    auto* l = TouchListener::create();
    // Counts the touch, then claims it. Claiming matters: otherwise the ended handler would stay
    // silent whatever the box did.
    l->onTouchBegan = [&](const Touch&) { return ++began, true; };
    l->onTouchEnded = [&](const Touch&) { ++ended; };
    scene->addTouchListener(l);
    frame();
    // Taken with no box on screen, this is the baseline for both later checks: more quads while
    // the box shows, the same number once it is closed.
    const std::size_t sceneQuads = backend.quads().size();

    messageBox("No life left", "Info");
    frame(5);
    // One frame ran before the box and five with it, which makes 6 ticks.
    EXPECT_EQ(updates, 6) << "the game does not wait for the box";
    EXPECT_GT(backend.quads().size(), sceneQuads) << "the box is drawn";
    EXPECT_NE(backend.quads().back().texture, 0u) << "and drawn last, above the scene";

    // The press gets a frame of its own, so the move and release arrive in a later one. They
    // belong to the same touch and must stay hidden from the game too, which is why both counters
    // are checked together.
    backend.touchDown(640, 360);
    frame();
    backend.touchMove(650, 360);
    backend.touchUp(650, 360);
    frame();
    EXPECT_EQ(began + ended, 0) << "the touch that closes the box reaches nobody";
    EXPECT_EQ(backend.quads().size(), sceneQuads) << "the box is gone";

    // A new touch after the box has closed must reach the listener from start to finish.
    backend.touchDown(640, 360);
    backend.touchUp(640, 360);
    frame();
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 1);

    EventLog::getInstance().open("");
    std::stringstream log;
    log << std::ifstream(logPath).rdbuf();
    // The text is already in memory, so the file is removed before the check and a failure leaves
    // nothing behind.
    std::filesystem::remove(logPath);
    // The event carries frame 1 because one frame had been run when the box was requested.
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
    // Each round delivers one whole touch in its own frame: the first closes "first", the second
    // closes "second", and the third finds no box and is counted.
    for (int i = 0; i < 3; ++i) {
        backend.touchDown(1, 1);
        backend.touchUp(1, 1);
        frame();
    }
    EXPECT_EQ(began, 1) << "two touches closed two boxes, the third reached the game";
}

// The dialog is round at every corner, its shade included: the corners of
// everything it draws still show the game.
using MessageBoxPictureTest = enginetest::HeadlessEngineTest;

// Finds the smallest rectangle around everything that differs from the game's colour, then looks
// at its four corners. A rounded shape leaves them in the game's colour, while a square corner,
// even a faint one in the shade, would fill at least one.
TEST_F(MessageBoxPictureTest, CornersShowTheGame) {
    const Color game(40, 160, 90);
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(game));
    director().runWithScene(scene);
    messageBox("A message long enough to need a wide box", "Info");
    frame();
    Image shot;
    ASSERT_TRUE(director().backend()->readFrame(shot));
    // Takes stored rows counted from the top, unlike the fixture's pixel(), which counts y
    // upwards.
    auto at = [&](int x, int y) {
        const uint8_t* p = &shot.rgba[(std::size_t(y) * std::size_t(shot.width) + std::size_t(x)) * 4];
        return Color(p[0], p[1], p[2], p[3]);
    };
    // Starts inside out, so the first differing pixel sets all four edges. If none differs, right
    // stays at -1, below left, and the assertion after the loop stops the test before such values
    // are used as an index.
    int left = shot.width, right = -1, top = shot.height, bottom = -1;  // rows counted from the top
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            if (!(at(x, y) == game)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, left) << "the box is drawn";
    EXPECT_EQ(at(left, top), game);
    EXPECT_EQ(at(right, top), game);
    EXPECT_EQ(at(left, bottom), game);
    EXPECT_EQ(at(right, bottom), game) << "the shade under the box has a square corner";
}

// Of the four requests two are repeats of a text still waiting, one straight after it and one with
// another box in between, so a check against the last box alone would not be enough. The title is
// the same throughout, so only the text tells the boxes apart here.
TEST_F(MessageBoxTest, ABoxAlreadyWaitingIsNotShownASecondTime) {
    Scene* scene = runEmptyScene();
    int began = 0;
    auto* l = TouchListener::create();
    l->onTouchBegan = [&](const Touch&) { return ++began, true; };
    scene->addTouchListener(l);
    // The menu's note, the level selection's, then the menu's again on the way back.
    messageBox("Watch video to get life.", "Info");
    messageBox("Watch video to get life.", "Info");
    messageBox("Please wait 40 seconds to get next life.", "Info");
    messageBox("Watch video to get life.", "Info");
    for (int i = 0; i < 3; ++i) {
        backend.touchDown(1, 1);
        backend.touchUp(1, 1);
        frame();
    }
    EXPECT_EQ(began, 1) << "two boxes were waiting, the third touch reached the game";
    // The count stays at 1 because this box takes the touch; if the text were still remembered as
    // shown, no box would appear and the count would reach 2.
    messageBox("Watch video to get life.", "Info");
    backend.touchDown(1, 1);
    backend.touchUp(1, 1);
    frame();
    EXPECT_EQ(began, 1) << "once closed, the note may come again, and takes the next touch";
}
