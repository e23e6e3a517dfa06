// The desktop window for a view: the view's own size where the screen has
// room, otherwise the largest window of its shape inside the usable area.
#include "backend/WindowFit.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WindowFit, KeepsTheDesignShapeInsideTheUsableArea) {
    const struct {
        int designW, designH, usableW, usableH;
        WindowSize window;
    } cases[] = {
        {960, 540, 1920, 1050, {960, 540}},    // room enough: the design size
        {1920, 1050, 1920, 1050, {1920, 1050}},  // exactly the area
        {1280, 720, 800, 600, {800, 450}},     // too wide: the width decides
        {1920, 1080, 1920, 1040, {1848, 1040}},  // a panel takes 40 rows: the height decides
        {720, 1280, 800, 600, {337, 600}},     // upright on a landscape screen
        {3000, 10, 800, 600, {800, 2}},
        {10000, 1, 800, 600, {800, 1}},        // never thinner than a pixel
        {1280, 720, 0, 0, {1280, 720}},        // the area unknown: as asked
        {1280, 720, -5, 600, {1280, 720}},
    };
    for (const auto& c : cases) {
        const WindowSize w = fitWindowInside(c.designW, c.designH, c.usableW, c.usableH);
        EXPECT_EQ(w, c.window) << c.designW << "x" << c.designH << " on " << c.usableW << "x" << c.usableH
                               << " gave " << w.width << "x" << w.height;
        if (c.usableW > 0 && c.usableH > 0) {
            EXPECT_LE(w.width, c.usableW);
            EXPECT_LE(w.height, c.usableH);
        }
    }
}

}  // namespace
}  // namespace engine
