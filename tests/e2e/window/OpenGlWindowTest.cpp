// The window backend with an OpenGL renderer (Mesa's software OpenGL on the
// virtual X screen this program runs on): how a frame reaches the window.
#include <gtest/gtest.h>

#include <cstdlib>

#include "QuarterFrame.h"
#include "backend/SdlBackend.h"

namespace engine {
namespace {

class OpenGlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_RENDER_DRIVER", "opengl", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        backend = std::make_unique<SdlBackend>();
        ASSERT_TRUE(backend->openView("Sugar Trail test", 64, 32)) << "needs an X display with OpenGL";
        std::vector<InputEvent> startup;
        backend->pollEvents(startup);
    }
    Image windowPixels(int width, int height) {
        Image window;
        window.width = width;
        window.height = height;
        window.rgba.resize(std::size_t(width) * height * 4);
        SDL_Renderer* renderer = SDL_GetRenderer(backend->window());
        EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, window.rgba.data(), width * 4), 0);
        return window;
    }
    std::unique_ptr<SdlBackend> backend;
};

TEST_F(OpenGlWindowTest, AtDesignSizeQuadsGoStraightToTheWindowUntilAFrameIsRead) {
    drawQuarterFrame(*backend);
    EXPECT_EQ(SDL_GetRenderTarget(SDL_GetRenderer(backend->window())), nullptr) << "no offscreen frame";
    expectQuarterFrame(windowPixels(64, 32));
    backend->endFrame();

    // Nothing keeps a presented frame; asking for one makes the next frames readable.
    Image frame;
    EXPECT_FALSE(backend->readFrame(frame));
    drawQuarterFrame(*backend);
    EXPECT_NE(SDL_GetRenderTarget(SDL_GetRenderer(backend->window())), nullptr) << "drawn offscreen now";
    backend->endFrame();
    ASSERT_TRUE(backend->readFrame(frame));
    expectQuarterFrame(frame);
}

TEST_F(OpenGlWindowTest, AResizedWindowDrawsOffscreenAndLetterboxes) {
    SDL_SetWindowSize(backend->window(), 128, 128);  // twice as wide: bars of 32 above and below
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    SDL_PushEvent(&resized);
    std::vector<InputEvent> events;
    backend->pollEvents(events);
    drawQuarterFrame(*backend);
    EXPECT_NE(SDL_GetRenderTarget(SDL_GetRenderer(backend->window())), nullptr);
    backend->endFrame();
    Image frame;
    ASSERT_TRUE(backend->readFrame(frame));
    expectQuarterFrame(frame);
}

}  // namespace
}  // namespace engine
