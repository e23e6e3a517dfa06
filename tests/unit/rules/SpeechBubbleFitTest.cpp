// The speech bubble's fit: the lesson's own size where bubble and text fit in
// the window, otherwise both shrunk alike about their centre just enough.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "rules/SpeechBubbleFit.h"

namespace {

// The bubble picture (1000 x 860) at the lesson's scale of 0.35.
constexpr engine::Size kBubble(350, 301);
// The five-line texts at the lesson's font size.
constexpr engine::Size kTallText(232, 236);

struct FitCase {
    const char* window;
    engine::Size size;
    engine::Vec2 centre;  // the cat's upper right corner on that window
    engine::Size text;
    float scale;          // what comes out
};

TEST(SpeechBubbleFit, KeepsTheSizesWhereTheyFitAndShrinksJustEnoughWhereNot) {
    const FitCase cases[] = {
        // The cat stands right of the frame, 0.8 of the height tall.
        {"1920x1080", {1920, 1080}, {1613, 864}, kTallText, 1},
        {"1280x720", {1280, 720}, {1085.3f, 576}, kTallText, 144 / 150.5f},   // the top edge decides
        {"960x540", {960, 540}, {821.4f, 432}, kTallText, 108 / 150.5f},      // the top edge decides
        {"800x480", {800, 480}, {715.8f, 384}, kTallText, 84.2f / 175},       // the right edge decides
        // A text taller than the bubble decides by itself.
        {"text taller than the bubble", {1280, 720}, {640, 600}, {200, 400}, 120 / 200.0f},
        // A corner outside the window leaves nothing to show.
        {"corner outside", {800, 480}, {820, 384}, kTallText, 0},
    };
    for (const FitCase& c : cases) {
        const float k = board::fitSpeechBubble(c.size, c.centre, kBubble, c.text);
        EXPECT_NEAR(k, c.scale, 1e-4) << c.window;
        // Both boxes, scaled by k about the centre, lie inside the window.
        const float halfW = std::max(kBubble.width, c.text.width) * k / 2;
        const float halfH = std::max(kBubble.height, c.text.height) * k / 2;
        if (k > 0) {
            EXPECT_GE(c.centre.x - halfW, -1e-3) << c.window;
            EXPECT_LE(c.centre.x + halfW, c.size.width + 1e-3) << c.window;
            EXPECT_GE(c.centre.y - halfH, -1e-3) << c.window;
            EXPECT_LE(c.centre.y + halfH, c.size.height + 1e-3) << c.window;
        }
    }
}

}  // namespace
