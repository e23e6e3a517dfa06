// Where along a volume slider a touch sets which volume.
#include <gtest/gtest.h>

#include "screens/VolumeSlider.h"

TEST(VolumeSlider, TheVolumeFollowsTheTouchAlongTheBar) {
    const struct {
        float x;
        int percent;
    } cases[] = {{100, 0}, {90, 0}, {300, 100}, {320, 100}, {150, 25}, {200, 50}, {299, 99}};
    for (const auto& c : cases)
        EXPECT_EQ(int(VolumeSlider::fractionAt(c.x, 100, 200) * 100), c.percent) << c.x;
}
