#pragma once
// Pieces that several screens build the same way: the window-filling
// background, the grey dimmer over a paused screen, and the wooden sign of
// bars, ties and ropes that the pause and result overlays hang over the board
// (the main menu's frame is laid out differently, from the same ties and ropes).
#include <array>

#include "engine/Node.h"
#include "engine/Sprite.h"

// "Background.png" covering the window undistorted, centred, z-order 0, "background".
engine::Sprite* addBackground(engine::Node* layer);
// The single texture "gray.jpg" stretched to the window at opacity 150,
// centred, z-order 0, "background": the screen below shows through it.
engine::Sprite* addDimmer(engine::Node* layer);

// Four ties over the corners where the side bars meet the bars above and
// below; the left ones are mirrored. Uniform `scale`, z-order `z`, named
// `names` in the order upper left, upper right, lower left, lower right.
void addCornerTies(engine::Node* layer, float leftX, float rightX, float upperY, float lowerY, float scale, int z,
                   const std::array<const char*, 4>& names);
// Two ropes at x = centreX -+ halfGap, each with uniform `scale`, its centre
// `hangY` plus its own height / 2.2 up: the sign hangs from them.
void addRopePair(engine::Node* layer, float centreX, float halfGap, float hangY, float scale, int z,
                 const std::array<const char*, 2>& names);

// The sign of the pause and result overlays, 0.9 of the window height tall,
// centred: bars "top" (the bottom bar's picture upside down) and "bot", sides
// "lef" and "rig", ties "tie1".."tie4", ropes "rop1" and "rop2", backing "base".
struct SignDepths {
    int bars, sides, ties, base;  // z-orders; the ropes go with the ties
};
struct HangingSign {
    engine::Sprite* top;
    engine::Sprite* bottom;
    engine::Sprite* left;
    engine::Sprite* right;
    engine::Sprite* base;
};
HangingSign addHangingSign(engine::Node* layer, const SignDepths& depths);
