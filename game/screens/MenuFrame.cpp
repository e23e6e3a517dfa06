#include "screens/MenuFrame.h"

#include "common/SheetPictures.h"
#include "engine/Director.h"
#include "screens/ScreenPieces.h"

namespace {
float boxWidth(const engine::Node* n) { return n->getBoundingBox().size.width; }
float boxHeight(const engine::Node* n) { return n->getBoundingBox().size.height; }
}  // namespace

engine::Sprite* addMenuFrame(engine::Node* layer, float s) {
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    const float cx = win.width / 2;

    engine::Sprite* top = sheetSprite("select_mode_top.png");
    scaleContentToWidth(top, 4.5f * s);
    top->setPosition(cx, 3.5f * s + s / 2 + boxHeight(top) / 2.2f);
    layer->addChild(top, 3, "Table_top");

    engine::Sprite* bottom = sheetSprite("select_mode_bot.png");
    bottom->setScale(top->getScaleX());
    bottom->setPosition(cx, 1.5f * s - s / 2 - boxHeight(bottom) / 2.5f);
    layer->addChild(bottom, 3, "Table_bot");

    engine::Sprite* left = sheetSprite("Left.png");
    scaleContentTo(left, 0.3f * s, 3.5f * s);
    left->setPosition(cx - 1.5f * s - boxWidth(left) / 2.2f, 2.5f * s);
    layer->addChild(left, 2, "Table_lef");

    engine::Sprite* right = sheetSprite("Right.png");
    right->setScale(left->getScaleX(), left->getScaleY());
    right->setPosition(left->getPositionX() + 3 * s + boxWidth(right) / 1.16f, 2.5f * s);
    layer->addChild(right, 2, "Table_rig");

    // The ties and ropes share one scale; the four ties share one name.
    const float tieScale = 0.7f * left->getScaleY();
    const char* tie = "Table_tie1";
    addCornerTies(layer, left->getPositionX(), right->getPositionX(), top->getPositionY() - boxHeight(top) / 2,
                  bottom->getPositionY() + boxHeight(bottom) / 2, tieScale, 4, {tie, tie, tie, tie});
    addRopePair(layer, cx, 0.79f * win.height / 3.75f, 1.05f * top->getPositionY(), tieScale, 4,
                {"Table_rop1", "Table_rop2"});

    engine::Sprite* base = sheetSprite("Base.png");
    scaleContentTo(base, 3.3f * s, 3.3f * s);
    base->setPosition(cx, 2.5f * s);
    layer->addChild(base, 1, "Table_base");
    return top;
}
