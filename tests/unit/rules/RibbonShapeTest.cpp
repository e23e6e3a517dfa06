// The ribbon's straight stretches: one per straight part of the path, a new
// one at every turn, none for the start alone.
#include "rules/RibbonShape.h"

#include <gtest/gtest.h>

namespace {

using board::RibbonRun;
using engine::Vec2;

// Neighbouring stretches share the corner point: the path 10,10 to 20,10 to 20,20 gives two runs,
// the first ending and the second beginning at 20,10. Fewer than two points make no run, and
// points in the middle of a straight part do not appear.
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
    for (const auto& c : cases) EXPECT_EQ(board::straightRuns(c.points), c.runs) << c.what;
}

// A step is dropped only when the tiles at both its ends are covered. With tiles 1 and 2 covered,
// the step from 10 to 20 goes, which splits the straight row into 0 to 10 and 20 to 40.
TEST(RibbonShape, StepsBetweenTwoCoveredTilesAreLeftOut) {
    const std::vector<Vec2> row = {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}};
    const struct {
        const char* what;
        std::vector<bool> hidden;
        std::vector<RibbonRun> runs;
    } cases[] = {
        {"nothing covered", {false, false, false, false, false}, {{{0, 0}, {40, 0}}}},
        {"one covered tile: the steps into and out of it stay", {false, true, false, false, false},
         {{{0, 0}, {40, 0}}}},
        {"two covered tiles in a row: the step between them goes",
         {false, true, true, false, false}, {{{0, 0}, {10, 0}}, {{20, 0}, {40, 0}}}},
        {"everything but the head covered", {true, true, true, true, false}, {{{30, 0}, {40, 0}}}},
        {"a shorter list covers nothing beyond it", {false, true, true}, {{{0, 0}, {10, 0}}, {{20, 0}, {40, 0}}}},
    };
    // The flags match the points by index, and points past the end of the list count as uncovered,
    // so three flags for five points still leave the steps after 20 in place.
    for (const auto& c : cases) EXPECT_EQ(board::straightRuns(row, c.hidden), c.runs) << c.what;
}

}  // namespace
