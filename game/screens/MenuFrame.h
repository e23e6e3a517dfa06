#pragma once
// The wooden frame of the main menu's 3 x 3 block: bars above and below, a
// side bar either way, four ties at the corners, two ropes it hangs from and
// the backing behind the tiles. Every piece is a named child of the layer
// ("Table_top", "Table_bot", "Table_lef", "Table_rig", all four ties
// "Table_tie1", "Table_rop1", "Table_rop2", "Table_base").
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "layout/MenuLayout.h"

// The menu's layout for the running window and the sheet's pictures.
layout::MenuLayout menuLayoutForWindow();
void addMenuFrame(engine::Node* layer, const layout::MenuLayout& layout);
