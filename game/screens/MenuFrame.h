#pragma once
// The wooden frame of the main menu's 3 x 3 block: bars above and below, a
// side bar either way, four ties at the corners, two ropes it hangs from and
// the backing behind the tiles. Every piece is a named child of the layer
// ("Table_top", "Table_bot", "Table_lef", "Table_rig", all four ties
// "Table_tie1", "Table_rop1", "Table_rop2", "Table_base").
#include "engine/Node.h"
#include "engine/Sprite.h"

// `side` is the side of one tile of the block, whose rows are centred at
// 3.5, 2.5 and 1.5 sides up and whose middle column is at the window's centre.
// Answers the top bar, on whose right end the guide and sound buttons sit.
engine::Sprite* addMenuFrame(engine::Node* layer, float side);
