#pragma once
// Numbers drawn with the digit strip "font_number_sprite.png": ten equal cells,
// 0 to 9 from left to right.
#include <vector>

#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Types.h"

// One sprite per decimal digit of a value of 0 or more, units digit first
// (305 gives 5, 0, 3); 0 gives a single "0".
engine::RefList<engine::Sprite> NumberSprite(int value);

// The decimal digits of a value of 0 or more, units digit first: the order
// NumberSprite makes its sprites in.
std::vector<int> digitsUnitsFirst(int value);

// Lays the sprites out as one row of cells of the given size centred on
// `centre`, the last sprite leftmost (so a NumberSprite list reads left to
// right), each scaled to fill its cell, and adds them to `layer` at z.
void setVectorSpritePostion(const engine::RefList<engine::Sprite>& sprites, engine::Vec2 centre,
                            engine::Size cell, engine::Node* layer, int z);

// Centre x of cell i (0 = leftmost) of a row of n cells centred on centreX.
float digitCellX(float centreX, int i, int n, float cellWidth);
