#pragma once
// A frame every window test draws: the bottom-left quarter red on blue, in
// design units (y up) on a 64 x 32 view, and the check of its pixels.
#include <gtest/gtest.h>

#include "backend/Backend.h"

namespace engine {

inline void drawQuarterFrame(Backend& backend) {
    Quad q;
    q.corners[0] = {0, 0};
    q.corners[1] = {32, 0};
    q.corners[2] = {32, 16};
    q.corners[3] = {0, 16};
    q.color = Color(255, 0, 0);
    backend.beginFrame(Color(0, 0, 255));
    backend.drawQuad(0, q);
}

inline void expectQuarterFrame(const Image& frame) {
    ASSERT_EQ(frame.width, 64);
    ASSERT_EQ(frame.height, 32);
    auto at = [&](int x, int row) { return &frame.rgba[(static_cast<std::size_t>(row) * 64 + x) * 4]; };
    EXPECT_EQ(at(5, 28)[0], 255) << "bottom-left quarter is red";
    EXPECT_EQ(at(5, 3)[2], 255) << "top rows stay the clear colour";
    EXPECT_EQ(at(50, 28)[2], 255);
}

}  // namespace engine
