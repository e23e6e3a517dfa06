#include <gtest/gtest.h>

#include "rules/ScoreRules.h"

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

TEST(Rating, EachModeHasItsOwnLimitsPerTile) {
    // Boards of ten and twenty tiles, at and just past each limit.
    const struct {
        const char* mode;
        int (*stars)(int, float);
        int tiles;
        float elapsed;
        int expected;
    } cases[] = {
        {"arcade", board::arcadeStars, 10, 5.0f, 3},  {"arcade", board::arcadeStars, 10, 7.5f, 2},
        {"arcade", board::arcadeStars, 10, 7.51f, 1},
        // Time: n / 4 seconds for three stars, n / 3 for two.
        {"time", board::timeStars, 20, 5.0f, 3},      {"time", board::timeStars, 20, 5.01f, 2},
        {"time", board::timeStars, 20, 6.66f, 2},     {"time", board::timeStars, 20, 6.67f, 1},
        {"time", board::timeStars, 10, 2.5f, 3},      {"time", board::timeStars, 10, 2.51f, 2},
        // Dark and Trap: 0.75 s a tile for three stars, 1.125 s for two.
        {"dark", board::darkStars, 10, 7.5f, 3},      {"dark", board::darkStars, 10, 7.51f, 2},
        {"dark", board::darkStars, 10, 11.25f, 2},    {"dark", board::darkStars, 10, 11.26f, 1},
        {"trap", board::trapStars, 10, 7.5f, 3},      {"trap", board::trapStars, 10, 7.51f, 2},
        {"trap", board::trapStars, 10, 11.25f, 2},    {"trap", board::trapStars, 10, 11.26f, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.stars(c.tiles, c.elapsed), c.expected) << c.mode << " " << c.tiles << " tiles in " << c.elapsed;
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
