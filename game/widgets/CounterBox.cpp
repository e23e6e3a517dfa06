/*
 * Builds a counter as a chain in which the icon is sized and placed first, the box takes its
 * position from the icon and the number from the box, so the order of the steps must stay.
 */
#include "widgets/CounterBox.h"

#include "common/Fonts.h"
#include "common/NodeBox.h"
#include "common/SheetPictures.h"

CounterPieces addCounter(engine::Node* layer, const CounterLook& look,
                         const std::function<engine::Vec2(engine::Size)>& iconAt, const std::string& text) {
    CounterPieces counter;
    counter.icon = sheetSprite(look.icon);
    scaleContentToHeight(counter.icon, look.iconHeight);
    counter.icon->setPosition(iconAt(counter.icon->getBoundingBox().size));

    counter.box = sheetSprite("border.png");
    scaleContentToHeight(counter.box, look.boxHeight);
    counter.box->setColor(look.boxTint);
    // A box 220 wide gets its centre 100 to the right of the icon's, so its left edge lies 10 left
    // of the icon's middle.
    counter.box->setPosition(counter.icon->getPositionX() + boxWidth(counter.box) / 2.2f, counter.icon->getPositionY());

    counter.number = engine::Label::createWithTTF(text, fonts::kMarker, boxHeight(counter.box) / 2);
    if (counter.number) counter.number->setPosition(counter.box->getPosition());

    layer->addChild(counter.icon, look.iconDepth);
    layer->addChild(counter.box, look.boxDepth);
    if (counter.number) layer->addChild(counter.number, look.numberDepth);
    return counter;
}
