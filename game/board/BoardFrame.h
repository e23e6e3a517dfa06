#pragma once
// The background, the wooden frame around the board and the scenery beside
// it, added to the game layer (or the tutorial's) under the child names the
// game uses ("background", "ttop", "tbot", "tlef", "trig", "tie1".."tie4",
// "rop1", "rop2", "meo", "tbas"). Each builder is one step of the board's
// construction, so a mode can slip its own pieces in between (a clock on the
// top bar, for instance).
#include <vector>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "rules/BoardLayout.h"

// "Background.png" filling the window behind the board, centred, z-order 0,
// "background": covering the window undistorted.
void addBoardBackground(engine::Node* layer, engine::Size window);
// The four bars around the tiles as built: what the ties, the ropes, the
// backing and whatever rides on the top bar are placed by.
struct FrameBars {
    engine::Sprite* top = nullptr;
    engine::Sprite* bottom = nullptr;
    engine::Sprite* left = nullptr;
    engine::Sprite* right = nullptr;
};
// The four bars around the tiles: the picture "Bottom.png" is the bar above
// the board ("ttop"), "Top.png" the one below ("tbot").
FrameBars addFrameBars(engine::Node* layer, const board::BoardLayout& layout);
// Ties binding the bars at the four corners; the left ones are mirrored.
void addFrameTies(engine::Node* layer, const FrameBars& bars);
// The long rope down the whole left edge of the window, hung at a twelfth of
// the short side (`sizedBy`);
// answers the width of the button column it carries.
float addLongRope(engine::Node* layer, float windowHeight, float sizedBy);
// The two ropes the frame hangs from, up to the top of the window.
void addHangingRopes(engine::Node* layer, const FrameBars& bars, float windowHeight);
// Where the cat stands on the ground: at the window's bottom right corner with
// 30 pixels of it beyond the edge, moved out (and made smaller) just enough
// where the frame would cover its face (the game layers, rules/CatPlacement.h),
// or just right of the frame's right bar, 30 pixels from it (the tutorial,
// whose cat tells the lesson).
// Where the cat stands: in a free corner of the window (the game layers),
// beside the frame (the lesson held across) or in the band under a frame that
// stands high in an upright window (the lesson held upright).
enum class CatStand { WindowCorner, BesideFrame, UnderFrame };

// The backing between the bars and the cat, 0.8 layoutHeight tall; answers
// the cat. At the window's corner the cat stands clear of the frame and of
// `controls` (the boxes of the buttons and the star counter), and is left out
// (nullptr) where no corner is clear.
engine::Sprite* addBaseAndCat(engine::Node* layer, const FrameBars& bars, float windowWidth, float layoutHeight,
                              CatStand stand = CatStand::WindowCorner, const std::vector<engine::Rect>& controls = {});
