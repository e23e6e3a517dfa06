// The desktop window of a view larger than the screen: SDL's dummy video
// driver (a 1024 x 768 screen, no display needed) opens it fitted to the
// screen, while the view, and every frame drawn, keeps the size asked for.
#include <gtest/gtest.h>

#include <cstdlib>

#include "backend/SdlBackend.h"

namespace engine {
namespace {

TEST(SdlWindow, AViewLargerThanTheScreenOpensFittedAndKeepsItsSize) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    SdlBackend backend;
    if (!backend.openView("Sugar Trail test", 4000, 1000)) GTEST_SKIP() << "no dummy video driver";
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    ASSERT_LT(usable.w, 4000);

    int w = 0, h = 0;
    SDL_GetWindowSize(backend.window(), &w, &h);
    EXPECT_LE(w, usable.w);
    EXPECT_LE(h, usable.h);
    EXPECT_EQ(w, usable.w) << "as large as the screen allows";
    EXPECT_EQ(h, usable.w / 4) << "and of the view's shape";

    EXPECT_EQ(backend.viewWidth(), 4000);
    EXPECT_EQ(backend.viewHeight(), 1000);
    backend.beginFrame(Color::black());
    backend.endFrame();
    Image frame;
    ASSERT_TRUE(backend.readFrame(frame));
    EXPECT_EQ(frame.width, 4000);
    EXPECT_EQ(frame.height, 1000);
}

// The icon is kept until the window opens; one that lacks its pixels is not read
// (the sanitizer build would catch a read past them).
TEST(SdlWindow, AnIconIsKeptForTheWindowAndABrokenOneIsIgnored) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    Image icon;
    icon.width = icon.height = 4;
    icon.rgba.assign(4 * 4 * 4, 200);
    Image broken;
    broken.width = broken.height = 64;
    SdlBackend backend;
    backend.setWindowIcon(broken);
    backend.setWindowIcon(icon);
    if (!backend.openView("Sugar Trail test", 64, 32)) GTEST_SKIP() << "no dummy video driver";
    backend.setWindowIcon(broken);
    EXPECT_NE(backend.window(), nullptr);
}

}  // namespace
}  // namespace engine
