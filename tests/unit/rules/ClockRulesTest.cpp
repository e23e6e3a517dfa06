/*
 * Checks the countdown number: time above zero shows its whole seconds plus one, so 12.0 gives 13,
 * otherwise 0.
 */
#include <gtest/gtest.h>

#include "rules/ClockRules.h"

namespace {

TEST(TimeClock, ShowsTheWholeSecondsLeftRoundedUpAndNeverLessThanZero) {
    const struct {
        float timeLeft;
        int shown;
    } cases[] = {{12.3f, 13}, {12.0f, 13}, {0.2f, 1}, {0.0f, 0}, {-0.01f, 0}, {-5.0f, 0}, {0.999f, 1}};
    for (const auto& c : cases) EXPECT_EQ(board::clockSeconds(c.timeLeft), c.shown) << c.timeLeft;
}

}  // namespace
