#pragma once
// Pieces that several screens build the same way: the window-filling
// background, the grey dimmer over a paused screen, and the wooden sign of
// bars, ties and ropes that the pause and result overlays hang over the board
// (the main menu's frame is laid out differently, from the same pictures).
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "layout/HangingSignLayout.h"

// "Background.png" covering the window undistorted, centred, z-order 0, "background".
engine::Sprite* addBackground(engine::Node* layer);
// The single texture "gray.jpg" stretched to the window at opacity 150,
// centred, z-order 0, "background": the screen below shows through it.
engine::Sprite* addDimmer(engine::Node* layer);

// A sprite of the sheet's picture scaled and placed as a layout says, added at `z` as `name`.
engine::Sprite* placeSheetSprite(engine::Node* layer, const char* picture, const layout::Placement& where, int z,
                                 const char* name);

// The sign of the pause and result overlays, 0.9 of the window's short side
// tall, centred (layout/HangingSignLayout.h): bars "top" (the bottom bar's picture upside down) and "bot", sides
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
