#include <gtest/gtest.h>

#include "board/ScoreRules.h"

namespace {

TEST(Rating, HalfASecondPerTileForThreeStarsThreeQuartersForTwo) {
    // The Arcade limits for a board of ten tiles: 5 s and 7.5 s.
    const float h = 10 * 0.5f;
    const struct {
        float elapsed;
        int stars;
    } cases[] = {{0.0f, 3}, {5.0f, 3}, {5.01f, 2}, {7.5f, 2}, {7.51f, 1}, {100.0f, 1}};
    for (const auto& c : cases) EXPECT_EQ(board::starsForTime(c.elapsed, h, h * 1.5f), c.stars) << c.elapsed;
}

TEST(StarPayment, SpendsTheActiveBalanceFirst) {
    const struct {
        int real, active, cost;
        bool paid;
        int realAfter, activeAfter;
    } cases[] = {
        {5, 0, 1, true, 4, 0},   // only real stars
        {5, 2, 1, true, 5, 1},   // active goes first
        {5, 1, 1, true, 5, 0},   // active exactly enough
        {5, 1, 3, true, 3, 0},   // active runs out, real pays the rest
        {0, 0, 1, false, 0, 0},  // nothing to pay with
        {1, 1, 3, false, 1, 1},  // not enough together: nothing is taken
    };
    for (const auto& c : cases) {
        board::StarBalance b{c.real, c.active};
        EXPECT_EQ(board::payStars(b, c.cost), c.paid);
        EXPECT_EQ(b.real, c.realAfter);
        EXPECT_EQ(b.active, c.activeAfter);
    }
}

}  // namespace
