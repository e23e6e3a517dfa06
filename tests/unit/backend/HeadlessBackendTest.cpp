/*
 * Drives the headless backend the way a game loop would: open a view, draw between beginFrame and
 * endFrame, then read pixels back. The constructor's flag decides whether anything is rendered.
 * With it on, readFrame gives the last finished frame. With it off, textures still get handles but
 * no frame can be read. Input and time come from the test itself, through injected events and a
 * clock moved by hand.
 */
#include "backend/HeadlessBackend.h"

#include <gtest/gtest.h>

#include "engine/PackedPicture.h"

namespace engine {
namespace {

// Covers the area from the origin to (w, h), with the corners in order round the edge. The texture
// coordinates keep their defaults, so a test that wants a picture mapped across the quad sets them
// itself.
Quad fullQuad(float w, float h, Color c) {
    Quad q;
    q.corners[0] = {0, 0};
    q.corners[1] = {w, 0};
    q.corners[2] = {w, h};
    q.corners[3] = {0, h};
    q.color = c;
    return q;
}

TEST(HeadlessBackendTest, DrawsAtDesignSizeAndReadsTheFinishedFrame) {
    HeadlessBackend backend(true);
    ASSERT_TRUE(backend.openView("Test", 16, 9));
    EXPECT_TRUE(backend.hasView());
    EXPECT_EQ(backend.viewWidth(), 16);
    Image frame;
    EXPECT_FALSE(backend.readFrame(frame)) << "no frame has been finished yet";
    backend.beginFrame(Color(10, 20, 30));
    // Texture 0 draws the plain colour. The quad covers the left 8 of 16 columns, so pixel 0 shows
    // its red, while pixel 15 keeps the clear colour's blue of 30.
    backend.drawQuad(0, fullQuad(8, 9, Color(200, 0, 0)));
    backend.endFrame();
    ASSERT_TRUE(backend.readFrame(frame));
    ASSERT_EQ(frame.width, 16);
    ASSERT_EQ(frame.height, 9);
    EXPECT_EQ(frame.rgba[0], 200);
    EXPECT_EQ(frame.rgba[15 * 4 + 2], 30);
}

TEST(HeadlessBackendTest, ScreenshotShowsTheLastFinishedFrameEvenAfterItsTextureIsDestroyed) {
    HeadlessBackend backend(true);
    backend.openView("Test", 4, 4);
    Image red;
    red.width = red.height = 1;
    red.rgba = {255, 0, 0, 255};
    uint32_t texture = backend.createTexture(red);
    Quad q = fullQuad(4, 4, Color::white());
    // The v coordinate runs against y: the corners at y = 0 take v = 1, the bottom row of the
    // picture.
    q.uv[0] = {0, 1};
    q.uv[1] = {1, 1};
    q.uv[2] = {1, 0};
    q.uv[3] = {0, 0};
    backend.beginFrame(Color::black());
    backend.drawQuad(texture, q);
    backend.endFrame();
    backend.destroyTexture(texture);  // e.g. a label changed its text after the frame
    backend.beginFrame(Color(0, 0, 255));  // the next frame is still being drawn
    Image frame;
    // The blue frame is open but not finished, so the red one must still be read, although its
    // texture is gone and the count is back to 0.
    ASSERT_TRUE(backend.readFrame(frame));
    EXPECT_EQ(frame.rgba[0], 255);
    EXPECT_EQ(frame.rgba[2], 0);
    EXPECT_EQ(backend.textureCount(), 0u);
    backend.endFrame();
    ASSERT_TRUE(backend.readFrame(frame));
    EXPECT_EQ(frame.rgba[2], 255);
}

TEST(HeadlessBackendTest, WithoutRenderingTexturesStillGetHandlesButNoFrameIsRead) {
    HeadlessBackend backend(false);
    backend.openView("Test", 4, 4);
    Image img;
    img.width = img.height = 1;
    img.rgba = {1, 2, 3, 4};
    // The same image is uploaded twice, and each upload must get a handle of its own. Handle 0
    // stands for failure, as the empty image below shows.
    uint32_t a = backend.createTexture(img), b = backend.createTexture(img);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(backend.createTexture(Image{}), 0u);
    backend.beginFrame(Color::black());
    backend.drawQuad(a, fullQuad(4, 4, Color::white()));
    backend.endFrame();
    Image frame;
    EXPECT_FALSE(backend.readFrame(frame));
}

TEST(HeadlessBackendTest, PackedTexturesAreCheckedButNeverDecodedWithoutRendering) {
    HeadlessBackend backend(false);
    backend.openView("Test", 4, 4);
    const uint8_t rgba[16] = {9, 9, 9, 255, 9, 9, 9, 255, 9, 9, 9, 255, 9, 9, 9, 255};
    const std::string whole = packPicture(rgba, 2, 2, 1);
    std::string error;
    EXPECT_NE(backend.createPackedTexture(whole, 2, 2, error), 0u) << error;
    // Two missing bytes must be noticed even with rendering off, so a damaged picture also fails
    // in runs that draw nothing.
    EXPECT_EQ(backend.createPackedTexture(whole.substr(0, whole.size() - 2), 2, 2, error), 0u);
    EXPECT_NE(error.find("truncated"), std::string::npos) << error;
}

TEST(HeadlessBackendTest, InjectedEventsArriveOnceInOrderAndTheClockMovesOnlyWhenTold) {
    HeadlessBackend backend(false);
    Backend& plain = backend;  // through the plain interface, as the harness holds it
    injectEvent(plain, InputEvent{InputType::TouchDown, {3, 4}});
    injectEvent(plain, InputEvent{InputType::KeyReleased, {}, 6});
    std::vector<InputEvent> events;
    backend.pollEvents(events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, InputType::TouchDown);
    EXPECT_EQ(events[0].location, Vec2(3, 4));
    EXPECT_EQ(events[1].keyCode, 6);
    // Cleared by hand, so that the check below holds only if the second poll adds nothing.
    events.clear();
    backend.pollEvents(events);
    EXPECT_TRUE(events.empty());

    double t0 = backend.nowSeconds();
    // Sleeping must leave the clock exactly where it was. Only advanceClock moves it, here by one
    // sixtieth of a second, which keeps timed tests repeatable.
    backend.sleepSeconds(5);
    EXPECT_EQ(backend.nowSeconds(), t0);
    backend.advanceClock(1.0 / 60);
    EXPECT_DOUBLE_EQ(backend.nowSeconds(), t0 + 1.0 / 60);
}

}  // namespace
}  // namespace engine
