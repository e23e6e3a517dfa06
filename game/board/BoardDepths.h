#pragma once
// The drawing order of the board's layer, back to front: what stands in
// front of what, named once for the game layers, the lesson and the frame.
namespace depth {

inline constexpr int kBackground = 0;
inline constexpr int kScenery = 1;    // the long rope, the frame's backing, the cat
inline constexpr int kTiles = 2;      // the tiles and the path's ribbon over them
inline constexpr int kCandies = 3;    // the candies, and the button column beside the board
inline constexpr int kButtons = 3;
inline constexpr int kHeads = 4;      // the boy and the girl
inline constexpr int kFrame = 4;      // the four bars
inline constexpr int kFrameTop = 5;   // ties, hanging ropes and what rides on the top bar
inline constexpr int kStarIcon = 6;
inline constexpr int kStarCount = 7;
inline constexpr int kCaptions = 9;   // what is written over the board
inline constexpr int kTouchTrail = 100;

}  // namespace depth
