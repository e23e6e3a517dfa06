#pragma once
// Pictures and touches: frames of the game's sprite sheet, random tile and
// candy pictures, the hit test of the push buttons and tiles, and the fire
// trail that follows the finger.
#include <string>

#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Texture.h"

// The parts a page brings the assets in, by the names of its files (the
// desktop has every asset from the start): first what the title screen needs
// (its pictures, its font and the buttons' sounds), then everything else but
// the sounds, which come last.
inline constexpr const char* kTitleAssets = "title.pack";
inline constexpr const char* kOtherAssets = "assets.pack";

// Every named picture of the game lives in one of two sprite sheets: the
// title screen's few in a small sheet, so that a page can show the title
// before the big sheet of everything else has downloaded.
struct GameSheet {
    const char* plist;
    const char* part;  // the part of the assets it comes in
};
inline constexpr GameSheet kTitleSheet{"TP/Title.plist", kTitleAssets};
inline constexpr GameSheet kMainSheet{"TP/TP.plist", kOtherAssets};
inline constexpr GameSheet kGameSheets[] = {kTitleSheet, kMainSheet};

// The frame of that name from the game's sprite sheets (each loaded at the
// first look once it is there), or null when no sheet has such a picture.
engine::SpriteFrame* getGlobalSpriteFrame(const std::string& frameName);

// prefix + k + ".png" with k = a + the whole part of r * (b - a + 1), for r in
// [0, 1); empty when b < a. The random pickers below call it with the engine's
// seeded random number, so a headless run with a seed always draws the same board.
std::string pictureNameFor(const std::string& prefix, int a, int b, float r);
std::string getRandomNormalCell(int a, int b);  // "Normal<k>.png", a floor tile
std::string getRandomBlockCell(int a, int b);   // "Block<k>.png", a brick
std::string getRandomCandy(int a, int b);       // "Candy<k>.png"

// Strictly inside the box: a point on an edge is outside.
bool isInsideBox(engine::Vec2 point, const engine::Rect& box);
// The touch lies strictly inside the node's bounding box (in its parent's
// coordinates; every caller's nodes sit on a full-window layer). False for null.
bool isTouched(const engine::Touch& touch, const engine::Node* node);

// The fire trail under the finger of the main menu and the board: the
// layer's "particle" emitter, above everything on it, stopped until a touch begins.
void addTouchTrail(engine::Node* layer);
// Moves the layer's "particle" emitter to the touch, restarting it first when
// `restart` is set (a new touch). Nothing happens when the layer has none.
void TouchParticleControl(const engine::Touch& touch, engine::Node* layer, bool restart);
// The finger has lifted: the trail stops where it is.
void stopTouchTrail(engine::Node* layer);
