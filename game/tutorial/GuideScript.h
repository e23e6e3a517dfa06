#pragma once
// The lesson the tutorial's cat tells: one row per step, read by the tutorial
// layer as it goes. A row says what moves the lesson on from that step (a tap,
// or a touch on the one tile of the path that comes next), the text the
// bubble shows from then on and what else happens, in order. A text or an
// effect of the lesson is changed here and nowhere else.
#include <vector>

namespace guide {

// What moves the lesson on from a step.
enum class Advance {
    Tap,    // the end of any touch
    Touch,  // a touch (beginning or moving) inside the step's target
};

// What a touch must reach in a Touch step: a candy by its number in reading
// order (0 top left .. 4 middle right), or the girl.
enum Target : int { kNoTarget = -1, kCandy0 = 0, kCandy1, kCandy2, kCandy3, kCandy4, kGirl };

// What a step does besides changing the text, in the order its row lists them.
enum class Effect {
    LightBoy,          // the boy at full opacity, no longer greyed
    LightGirl,         // the girl likewise
    LightCandies,      // each candy lit and its circle shown, with the count sound each
    ShowBoyCircle,
    HideBoyCircle,
    ShowGirlCircle,
    HideGirlCircle,
    HideCandyCircles,
    StartHand,         // the hand starts tracing the path over the board
    StopHand,          // the hand goes away
    QueueTarget,       // the boy will walk to the target just touched
    ShowGuideIcon,
    HideGuideIcon,
    SwapSound,
    CountSound,
    OpenMainMenu,      // the lesson is over: the main menu replaces it at once
};

struct GuideStep {
    Advance advancedBy;
    Target target;                // for Touch steps
    const char* text;             // the bubble's new text; null keeps the text it has
    std::vector<Effect> effects;  // in order, after the text
};

// The text the bubble opens with.
inline constexpr const char* kOpeningText = "Hi,\ntap to begin\nyour lesson.";

// The whole lesson, row k acting in step k; after the last row the lesson is over.
const std::vector<GuideStep>& guideScript();

}  // namespace guide
