#pragma once
// The pieces a board is built from, shared by the game layers and the
// tutorial: what one map code builds (the Arcade meaning), the tile laid on its
// square, the candy on a candy tile, the heads of the boy and the girl, and
// the colour of the captions that replace them on arrival.
#include "board/Cell.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

// The captions "18+" and "not for child" that stand on the finish tile once the
// boy has reached the girl: the deep pink of the girl's bow, since white
// would vanish on the light floor.
inline constexpr engine::Color kArrivalCaptionColour(196, 32, 96);

// What one map entry builds.
struct MapEntry {
    Cell* tile = nullptr;   // null: the entry leaves a hole
    // The floor picture drawn for the entry: a candy tile is made of it, and
    // Dark's cover of the entry shows it.
    engine::SpriteFrame* floor = nullptr;
    bool candy = false;     // a candy sprite goes on the tile
    bool counted = false;   // the entry counts towards tileCount
    bool start = false;     // the boy's tile, where the path begins
    bool finish = false;    // the girl's tile
};

// The Arcade meaning of a map code, with random floor and brick pictures: a
// candy tile, the start (the first 1; `startTaken` says it is already built),
// the finish (a later 1), a brick, or a hole for any other code. A `floor`
// drawn beforehand is the entry's floor, and a candy tile is made of it.
MapEntry makeArcadeEntry(int code, bool startTaken, engine::SpriteFrame* floor = nullptr);

// Scales the tile to side x side, puts it at `centre` and adds it at z-order 2.
void placeTile(engine::Node* layer, Cell* tile, float side, engine::Vec2 centre);
// A random candy at `centre`, nine tenths of the tile side wide, at z-order 3.
engine::Sprite* addCandy(engine::Node* layer, engine::Vec2 centre, float side);
// The boy's head, as wide as a tile, and the girl's, as tall as one, at z-order 4.
engine::Sprite* addBoyHead(engine::Node* layer, engine::Vec2 centre, float side);
engine::Sprite* addGirlHead(engine::Node* layer, engine::Vec2 centre, float side);

// The captions "18+" and "not for child" stacked in the girl's tile, added to
// `layer` at z-order 9 and hidden (scale 0) until the boy reaches her.
struct ArrivalCaptions {
    engine::Label* adult = nullptr;
    engine::Label* child = nullptr;
};
ArrivalCaptions addArrivalCaptions(engine::Node* layer, const engine::Sprite* girlHead, float side);
// The boy has reached the girl: both heads give way to the captions.
void showArrival(engine::Sprite* boyHead, engine::Sprite* girlHead, const ArrivalCaptions& captions);
