#include "backend/SdlBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

// SDL's dummy video driver with its software renderer: a real SdlBackend
// window and renderer without any display or graphics driver (the same
// renderer a desktop without acceleration falls back to). Machines whose SDL
// lacks the dummy driver skip these tests.
class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        backend = std::make_unique<SdlBackend>();
        if (!backend->openView("Sugar Trail test", 64, 32)) GTEST_SKIP() << "no dummy video driver";
        std::vector<InputEvent> startup;
        backend->pollEvents(startup);
    }
    void TearDown() override { backend.reset(); }

    std::vector<InputEvent> deliver(std::initializer_list<SDL_Event> events) {
        for (SDL_Event e : events) SDL_PushEvent(&e);
        std::vector<InputEvent> out;
        backend->pollEvents(out);
        return out;
    }
    static SDL_Event mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    static SDL_Event key(Uint32 type, SDL_Keycode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        return e;
    }

    std::unique_ptr<SdlBackend> backend;
};

TEST_F(SdlBackendTest, DrawsAtDesignSizeWithYUp) {
    Quad q;
    q.corners[0] = {0, 0};
    q.corners[1] = {32, 0};
    q.corners[2] = {32, 16};
    q.corners[3] = {0, 16};
    q.color = Color(255, 0, 0);
    backend->beginFrame(Color(0, 0, 255));
    backend->drawQuad(0, q);
    backend->endFrame();
    Image frame;
    ASSERT_TRUE(backend->readFrame(frame));
    ASSERT_EQ(frame.width, 64);
    ASSERT_EQ(frame.height, 32);
    auto at = [&](int x, int row) { return &frame.rgba[(static_cast<std::size_t>(row) * 64 + x) * 4]; };
    EXPECT_EQ(at(5, 28)[0], 255) << "bottom-left quarter is red";
    EXPECT_EQ(at(5, 3)[2], 255) << "top rows stay the clear colour";
    EXPECT_EQ(at(50, 28)[2], 255);
}

TEST_F(SdlBackendTest, MouseIsTheTouchInDesignUnitsAndBackKeysAreCodeSix) {
    auto events = deliver({mouse(SDL_MOUSEMOTION, 1, 1), mouse(SDL_MOUSEBUTTONDOWN, 0, 32),
                           mouse(SDL_MOUSEMOTION, 32, 16), mouse(SDL_MOUSEBUTTONUP, 64, 0),
                           key(SDL_KEYUP, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_BACKSPACE), key(SDL_KEYUP, SDLK_a)});
    ASSERT_EQ(events.size(), 5u) << "no touch without the button, no event for other keys";
    EXPECT_EQ(events[0].type, InputType::TouchDown);
    EXPECT_EQ(events[0].location, Vec2(0, 0));
    EXPECT_EQ(events[1].type, InputType::TouchMove);
    EXPECT_EQ(events[1].location, Vec2(32, 16));
    EXPECT_EQ(events[2].type, InputType::TouchUp);
    EXPECT_EQ(events[2].location, Vec2(64, 32));
    for (int i : {3, 4}) {
        EXPECT_EQ(events[i].type, InputType::KeyReleased);
        EXPECT_EQ(events[i].keyCode, 6);
    }
}

TEST_F(SdlBackendTest, ResizedWindowKeepsTheDesignSizeAndMapsTouchesThroughTheBars) {
    SDL_SetWindowSize(backend->window(), 128, 128);  // twice as wide: bars of 32 above and below
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    auto events = deliver({resized, mouse(SDL_MOUSEBUTTONDOWN, 64, 64), mouse(SDL_MOUSEBUTTONUP, 0, 96)});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].location, Vec2(32, 16));
    EXPECT_EQ(events[1].location, Vec2(0, 0));
    backend->beginFrame(Color::black());
    backend->endFrame();
    Image frame;
    ASSERT_TRUE(backend->readFrame(frame));
    EXPECT_EQ(frame.width, 64);
    EXPECT_EQ(frame.height, 32);
}

TEST_F(SdlBackendTest, WindowLifecycleBecomesQuitBackgroundAndForeground) {
    SDL_Event minimised{}, restored{}, quit{};
    minimised.type = restored.type = SDL_WINDOWEVENT;
    minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
    restored.window.event = SDL_WINDOWEVENT_RESTORED;
    quit.type = SDL_QUIT;
    auto events = deliver({restored, minimised, minimised, restored, quit});
    ASSERT_EQ(events.size(), 3u) << "a restore without a minimise is no foreground";
    EXPECT_EQ(events[0].type, InputType::Background);
    EXPECT_EQ(events[1].type, InputType::Foreground);
    EXPECT_EQ(events[2].type, InputType::Quit);
}

}  // namespace
}  // namespace engine
