/*
 * Checks how a picture of fixed shape is fitted into a window of any size, and how a window point
 * is turned back into design units through the box that fitting returns.
 */
#include "backend/Letterbox.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LetterboxTest, WindowPointsMapBackToDesignUnitsWithYUp) {
    struct Case {
        const char* what;
        int windowW, windowH;
        Vec2 windowPoint;  // pixels, y down
        Vec2 design;       // design units of a 960 x 540 picture, y up
    };
    // In the last case the scale is 1024 / 960 = 1.0667, so the picture is 576 pixels high with
    // bars of 96. Those are 90 design units, and the top of the window maps to 540 + 90 = 630.
    // Points on a bar are not clamped to the picture.
    const Case cases[] = {
        {"same size: only y flips", 960, 540, {100, 40}, {100, 500}},
        {"doubled: scale halves", 1920, 1080, {200, 80}, {100, 500}},
        {"taller window: bars above and below", 960, 740, {480, 100}, {480, 540}},
        {"taller window: bottom edge of the picture", 960, 740, {0, 640}, {0, 0}},
        {"wider window: bars left and right", 1280, 540, {160, 540}, {0, 0}},
        {"wider window: centre", 1280, 540, {640, 270}, {480, 270}},
        {"full screen 4:3, point on the top bar lands above the picture", 1024, 768, {512, 0}, {480, 540 + 90}},
    };
    for (const Case& c : cases) {
        Letterbox box = fitLetterbox(960, 540, c.windowW, c.windowH);
        Vec2 p = windowToDesign(box, c.windowPoint.x, c.windowPoint.y);
        EXPECT_NEAR(p.x, c.design.x, 0.5) << c.what;
        EXPECT_NEAR(p.y, c.design.y, 0.5) << c.what;
    }
}

TEST(LetterboxTest, PictureIsCentredAndKeepsItsAspect) {
    Letterbox box = fitLetterbox(960, 540, 1000, 1000);
    EXPECT_FLOAT_EQ(box.width, 1000);
    // The width is the tighter side: 540 * 1000 / 960 = 562.5.
    EXPECT_FLOAT_EQ(box.height, 562.5f);
    EXPECT_NEAR(box.offsetX, 0, 1e-3);
    EXPECT_FLOAT_EQ(box.offsetY, (1000 - 562.5f) / 2);
    // A minimised window (0 x 0) must not divide by zero.
    Letterbox none = fitLetterbox(960, 540, 0, 0);
    EXPECT_FLOAT_EQ(none.scale, 1);
    Vec2 p = windowToDesign(none, 10, 10);
    EXPECT_FLOAT_EQ(p.x, 10);
}

}  // namespace
}  // namespace engine
