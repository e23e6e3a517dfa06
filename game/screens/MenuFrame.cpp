#include "screens/MenuFrame.h"

#include "common/SheetPictures.h"
#include "engine/Director.h"
#include "screens/ScreenPieces.h"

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
    const auto place = [layer](const char* picture, const layout::Placement& where, int z, const char* name) {
        return placeSheetSprite(layer, picture, where, z, name);
    };
    place("select_mode_top.png", l.top, 3, "Table_top");
    place("select_mode_bot.png", l.bottom, 3, "Table_bot");
    place("Left.png", l.left, 2, "Table_lef");
    place("Right.png", l.right, 2, "Table_rig");
    // The four ties share one name.
    for (std::size_t i = 0; i < l.ties.size(); ++i)
        place("Tie.png", l.ties[i], 4, "Table_tie1")->setFlippedX(i % 2 == 0);
    place("Rope.png", l.ropes[0], 4, "Table_rop1");
    place("Rope.png", l.ropes[1], 4, "Table_rop2");
    place("Base.png", l.base, 1, "Table_base");
}
