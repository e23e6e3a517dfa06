#pragma once
// Where the three parts of the studio logo start and how far the two lower
// parts travel, for a window and the parts' own picture sizes. The lower parts
// side by side fill at most 70 % of the width and the whole logo at most 70 %
// of the height; the left part waits just outside the left edge, the right
// part just outside the right edge, and both slide until they meet edge to
// edge in the middle under the top part.
#include "engine/Types.h"

struct SplashLayout {
    float scale = 1;         // one uniform scale for all three parts
    engine::Vec2 top;        // the top part's place (it fades in there)
    engine::Vec2 leftStart;  // the left part's place before it slides in
    engine::Vec2 rightStart;
    float speedLeft = 0;     // distance the left part slides (rightwards) in half a second
    float speedRight = 0;    // distance the right part slides (leftwards) in half a second
    float leftEndX = 0;      // where the slides end: W/2 - wR/2 and W/2 + wL/2
    float rightEndX = 0;
};

SplashLayout splashLayout(engine::Size window, engine::Size top, engine::Size left, engine::Size right);
