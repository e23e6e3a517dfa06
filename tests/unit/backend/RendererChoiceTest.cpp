// Which renderer draws the window: SDL_RENDER_DRIVER wins, otherwise the
// software path where the display's OpenGL can only be a software one, and
// the names a software OpenGL driver gives itself.
#include "backend/RendererChoice.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RendererChoiceTest, TheForcedDriverWinsAndTheDisplayIsAskedOnlyWithoutOne) {
    const struct {
        const char* forced;
        bool displayGlIsSoftware;
        WindowRenderer expected;
        bool displayAsked;
    } cases[] = {
        {"", true, WindowRenderer::Software, true},
        {"", false, WindowRenderer::Accelerated, true},
        {"software", false, WindowRenderer::Software, false},
        {"opengl", true, WindowRenderer::Accelerated, false},
        {"opengles2", true, WindowRenderer::Accelerated, false},
    };
    for (const auto& c : cases) {
        bool asked = false;
        const RendererChoice choice = chooseWindowRenderer(c.forced, [&] {
            asked = true;
            return c.displayGlIsSoftware;
        });
        EXPECT_EQ(choice.renderer, c.expected) << "forced '" << c.forced << "'";
        EXPECT_EQ(asked, c.displayAsked) << "forced '" << c.forced << "'";
        EXPECT_FALSE(choice.reason.empty());
    }
}

TEST(RendererChoiceTest, SoftwareOpenGlIsKnownByTheNameItGivesItself) {
    for (const char* software : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Mesa X11 swrast",
                                 "Software Rasterizer", "LLVMPIPE"})
        EXPECT_TRUE(namesSoftwareGl(software)) << software;
    for (const char* hardware : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "AMD Radeon RX 6600 (radeonsi, navi23)",
                                 "NVIDIA GeForce GTX 1060/PCIe/SSE2", "virgl", ""})
        EXPECT_FALSE(namesSoftwareGl(hardware)) << hardware;
}

}  // namespace
}  // namespace engine
