#pragma once
// The drawing order of the screens' layers, back to front, named once for
// each screen the way the board names its own (board/BoardDepths.h). Every
// screen has its background or the grey dimmer at the back, at 0.
namespace depth {

inline constexpr int kScreenBackground = 0;

// The main menu: the block of modes in its frame, the counters at the top left.
namespace menu {
inline constexpr int kFrameBacking = 1;  // the backing behind the block's tiles
inline constexpr int kCounterBox = 1;
inline constexpr int kFrameSides = 2;
inline constexpr int kCounterIcon = 2;  // the boy's head and the star
inline constexpr int kAddLife = 2;
inline constexpr int kFrameBars = 3;
inline constexpr int kCounterNumber = 3;
inline constexpr int kFrameTies = 4;  // the ties and the two ropes
inline constexpr int kBricks = 4;
inline constexpr int kModeTiles = 5;   // the mode buttons
inline constexpr int kBarButtons = 5;  // the guide button, the sound toggle and the calendar button
inline constexpr int kModeCandies = 6;
inline constexpr int kStreakBadge = 6;  // the calendar button's badge
inline constexpr int kModeNames = 7;
inline constexpr int kStreakNumber = 7;
}  // namespace menu

// The pause overlay: the sign's bars stand in front of all it holds.
namespace pause {
inline constexpr int kSignBacking = 1;
inline constexpr int kContent = 3;  // the title, the buttons, their captions, the keys
inline constexpr int kSliderBack = 3;
inline constexpr int kSliderFill = 4;
inline constexpr int kSliderKnob = 5;
inline constexpr int kSignSides = 999;
inline constexpr int kSignBars = 1000;
inline constexpr int kSignTies = 1001;  // the ties and the ropes
}  // namespace pause

// The result sign over a finished level.
namespace result {
inline constexpr int kSignBacking = 1;
inline constexpr int kSignSides = 2;
inline constexpr int kContent = 2;  // the headline, why it was lost, the level and time, the character, the buttons
inline constexpr int kSignBars = 3;
inline constexpr int kStarBorders = 3;
inline constexpr int kSignTies = 4;  // the ties and the ropes
inline constexpr int kStarFills = 4;
inline constexpr int kModeCaption = 5;  // on the top bar, not under it: the bar is solid wood
}  // namespace result

// The title ("Tap to play"): the title board hangs from its ropes over the candy ground.
namespace title {
inline constexpr int kGround = 1;  // the candy ground along the bottom edge
inline constexpr int kBoard = 1;   // the "Sugar Trail" board
inline constexpr int kRopes = 2;
inline constexpr int kTapLabel = 3;
}  // namespace title

// The studio's logo at the start: its three pieces side by side on the background.
namespace splash {
inline constexpr int kLogo = 0;
}  // namespace splash

// The level selection: the level buttons (their numbers and stars ride on
// them), the arrows and the caption above them, the page's number, the
// no-life notes in front of everything.
namespace levels {
inline constexpr int kLevelButtons = 0;
inline constexpr int kCaption = 3;
inline constexpr int kPageButtons = 3;  // the arrows and the home button
inline constexpr int kNoLifeNote = 100;
inline constexpr int kPageNumber = 999;
}  // namespace levels

// The waiting overlays (an ad on its way, the puzzle of the day being made).
namespace waiting {
inline constexpr int kCircle = 1;  // the turning circle over the dimmer
}  // namespace waiting

}  // namespace depth
