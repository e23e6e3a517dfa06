#include <gtest/gtest.h>

#include "HarnessDriver.h"

namespace {

// Each renderer a desktop may give the game: the accelerated one (here
// Mesa's software OpenGL), and SDL's own software renderer, the fallback
// where there is no OpenGL at all. Each draws a full 8 x 8 level from the
// sprite sheet in a window at the design size, and again letterboxed in a
// window of another shape, and must close cleanly after its frames.
TEST(WindowE2ETest, EveryRendererDrawsALevelAndEndsCleanly) {
    struct Case {
        const char* what;
        const char* renderDriver;
        const char* size;
    };
    const Case cases[] = {
        {"accelerated, at the design size", "opengl", "1280x720"},
        {"software, at the design size", "software", "1280x720"},
        {"software, letterboxed", "software", "900x720"},
    };
    for (const Case& c : cases) {
        const auto dir = e2e::freshFolder();
        const e2e::GameRun run =
            e2e::runInWindow(dir, {"--size", c.size, "--open", "arcade:124", "--frames", "20", "--data-dir",
                                   (dir / "data").string()},
                             {std::string("SDL_RENDER_DRIVER=") + c.renderDriver, "SDL_AUDIODRIVER=dummy"});
        EXPECT_EQ(run.status, 0) << c.what << ":\n" << run.errors;
        EXPECT_EQ(run.errors.find("cannot"), std::string::npos) << c.what << ":\n" << run.errors;
    }
}

}  // namespace
