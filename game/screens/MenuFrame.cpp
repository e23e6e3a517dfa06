/*
 * Lays out and builds the frame around a menu. The first function measures the window and the
 * frame's pictures and returns a layout; the caller hands that to the second, which places a named
 * sprite for each part. Depths, not the order of the calls, sort the bars, sides, ties and backing
 * into layers.
 */
#include "screens/MenuFrame.h"

#include "common/SheetPictures.h"
#include "engine/Director.h"
#include "screens/ScreenDepths.h"
#include "screens/ScreenPieces.h"

// The window is read at each call, so a layout kept from earlier does not follow a change of size.
layout::MenuLayout menuLayoutForWindow() {
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    return layout::menuLayout({win.width, win.height},
                              {.top = sheetPictureSize("select_mode_top.png"),
                               .bottom = sheetPictureSize("select_mode_bot.png"),
                               .left = sheetPictureSize("Left.png"),
                               .right = sheetPictureSize("Right.png"),
                               .rope = sheetPictureSize("Rope.png"),
                               .base = sheetPictureSize("Base.png")});
}

void addMenuFrame(engine::Node* layer, const layout::MenuLayout& l) {
    // Handing the sprite back lets the loop flip the ties as it places them: 0 and 2 are mirrored,
    // 1 and 3 are not.
    const auto place = [layer](const char* picture, const layout::Placement& where, int z, const char* name) {
        return placeSheetSprite(layer, picture, where, z, name);
    };
    place("select_mode_top.png", l.top, depth::menu::kFrameBars, "Table_top");
    place("select_mode_bot.png", l.bottom, depth::menu::kFrameBars, "Table_bot");
    place("Left.png", l.left, depth::menu::kFrameSides, "Table_lef");
    place("Right.png", l.right, depth::menu::kFrameSides, "Table_rig");
    // The four ties share one name.
    for (std::size_t i = 0; i < l.ties.size(); ++i)
        place("Tie.png", l.ties[i], depth::menu::kFrameTies, "Table_tie1")->setFlippedX(i % 2 == 0);
    place("Rope.png", l.ropes[0], depth::menu::kFrameTies, "Table_rop1");
    place("Rope.png", l.ropes[1], depth::menu::kFrameTies, "Table_rop2");
    place("Base.png", l.base, depth::menu::kFrameBacking, "Table_base");
}
