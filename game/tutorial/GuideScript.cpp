#include "tutorial/GuideScript.h"

namespace guide {

const std::vector<GuideStep>& guideScript() {
    using enum Effect;
    constexpr Advance Tap = Advance::Tap;
    constexpr Advance Touch = Advance::Touch;
    static const std::vector<GuideStep> script = {
        // step 0 .. 6: the board and its rules, one tap each
        {Tap, kNoTarget, "This is\ncurrent\nposition.", {LightBoy, SwapSound, ShowBoyCircle, CountSound}},
        {Tap, kNoTarget, "This is\ndestination\nposition.",
         {LightGirl, SwapSound, HideBoyCircle, ShowGirlCircle, CountSound}},
        {Tap, kNoTarget, "These are\nCANDIES\nthat you\nmust collect.", {HideGirlCircle, LightCandies, SwapSound}},
        {Tap, kNoTarget, "CANNOT\nget over\nbrick or\nempty cell", {SwapSound}},
        {Tap, kNoTarget, "TAP or\nSWIPE\nto move\nthe boy.", {HideCandyCircles, SwapSound, StartHand}},
        {Tap, kNoTarget, "NOTICE\nyou must\ncollect all of\n the candies.", {}},
        {Tap, kNoTarget, nullptr, {StopHand}},
        // step 7 .. 12: the player draws the one path, tile by tile
        {Touch, kCandy3, nullptr, {QueueTarget}},
        {Touch, kCandy0, nullptr, {QueueTarget}},
        {Touch, kCandy1, nullptr, {QueueTarget}},
        {Touch, kCandy2, nullptr, {QueueTarget}},
        {Touch, kCandy4, nullptr, {QueueTarget}},
        {Touch, kGirl, "Successful.\nTap to read\nmore guide.", {QueueTarget}},
        // step 13: normally the end of the touch that reached the girl
        {Tap, kNoTarget, nullptr, {}},
        // step 14 .. 22: the four modes, where to find the lesson again, goodbye
        {Tap, kNoTarget, "We have\n4 MODEs\nfor you.", {SwapSound}},
        {Tap, kNoTarget, "Arcade:\nno more\nrules.", {SwapSound}},
        {Tap, kNoTarget, "Time:\nlimited time.", {SwapSound}},
        {Tap, kNoTarget, "Dark:\nlimited\nyour\nsight.", {SwapSound}},
        {Tap, kNoTarget, "Trap:\nSome candies\nis fake.", {SwapSound}},
        {Tap, kNoTarget, "You can\nmeet me\nagain at\nselect mode\nscreen", {SwapSound}},
        // The two blank lines leave room for the picture of the guide button.
        {Tap, kNoTarget, "by tap\na button\nlike that.\n \n ", {SwapSound, ShowGuideIcon}},
        {Tap, kNoTarget, "Goodbye.", {SwapSound, HideGuideIcon}},
        {Tap, kNoTarget, nullptr, {OpenMainMenu}},
    };
    return script;
}

}  // namespace guide
