// The ribbon's straight stretches: one per straight part of the path, a new
// one at every turn, none for the start alone.
#include "board/RibbonShape.h"

#include <gtest/gtest.h>

namespace {

using board::RibbonRun;
using engine::Vec2;

// Each run holds the first and last point of a stretch, in drawing order, and the points between
// are dropped: four points from (10, 10) to (40, 10) give one run. At a turn the corner belongs to
// both runs, as the end of one and the start of the next, so the ribbon has no gap there.
TEST(RibbonShape, OneStretchPerStraightPartOfThePath) {
    const struct {
        const char* what;
        std::vector<Vec2> points;
        std::vector<RibbonRun> runs;
    } cases[] = {
        {"nothing", {}, {}},
        {"the start alone", {{10, 10}}, {}},
        {"one step", {{10, 10}, {20, 10}}, {{{10, 10}, {20, 10}}}},
        {"a straight row", {{10, 10}, {20, 10}, {30, 10}, {40, 10}}, {{{10, 10}, {40, 10}}}},
        {"a column downwards", {{10, 30}, {10, 20}, {10, 10}}, {{{10, 30}, {10, 10}}}},
        {"a corner", {{10, 10}, {20, 10}, {20, 20}}, {{{10, 10}, {20, 10}}, {{20, 10}, {20, 20}}}},
        {"a U-turn", {{10, 10}, {20, 10}, {20, 20}, {10, 20}},
         {{{10, 10}, {20, 10}}, {{20, 10}, {20, 20}}, {{20, 20}, {10, 20}}}},
        {"a zigzag of single steps", {{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}},
         {{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, {{10, 10}, {20, 10}}, {{20, 10}, {20, 20}}}},
        {"straight on after a turn", {{0, 0}, {0, 10}, {10, 10}, {20, 10}, {30, 10}},
         {{{0, 0}, {0, 10}}, {{0, 10}, {30, 10}}}},
    };
    // A failed expectation does not stop the loop, so the remaining cases still run; the text
    // names the one that failed.
    for (const auto& c : cases) EXPECT_EQ(board::straightRuns(c.points), c.runs) << c.what;
}

}  // namespace
