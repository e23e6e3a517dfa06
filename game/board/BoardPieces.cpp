/*
 * Turns level map codes into board tiles and puts the pictures on a layer. An entry from
 * makeArcadeEntry is not on the layer yet: placeTile sizes its tile and adds it. Candies and heads
 * are scaled from the tile side, and the arrival captions wait at scale 0 until showArrival swaps
 * them for the heads.
 */
#include "board/BoardPieces.h"

#include "board/BoardDepths.h"
#include "board/CellBlock.h"
#include "board/CellFinish.h"
#include "board/CellNormal.h"
#include "board/CellReady.h"
#include "common/Fonts.h"
#include "common/PictureHelpers.h"
#include "common/SheetPictures.h"
#include "rules/LevelMap.h"

namespace {
constexpr const char* kCaptionFont = fonts::kMarker;
}  // namespace

// The caller keeps track of `startTaken`: the same person code gives the start while it is false
// and the finish once it is true. `floor` dresses candy tiles only; other tiles draw their own
// random picture.
MapEntry makeArcadeEntry(int code, bool startTaken, engine::SpriteFrame* floor) {
    MapEntry entry;
    entry.floor = floor;
    if (code == MapCandy) {
        // The drawn picture is kept in the entry, so the caller can pass it on as the floor of
        // later candy tiles.
        if (!entry.floor) entry.floor = sheetFrame(getRandomNormalCell(1, 8));
        entry.tile = CellNormal::createWithSpriteFrame(entry.floor);
        entry.candy = true;
        entry.counted = true;
    } else if (code == MapPerson && !startTaken) {
        entry.tile = CellReady::createWithSpriteFrame(sheetFrame(getRandomNormalCell(1, 8)));
        entry.counted = true;
        entry.start = true;
    } else if (code == MapPerson) {
        entry.tile = CellFinish::createWithSpriteFrame(sheetFrame(getRandomNormalCell(1, 8)));
        entry.counted = true;
        entry.finish = true;
    } else if (code == MapBrick) {
        entry.tile = CellBlock::createWithSpriteFrame(sheetFrame(getRandomBlockCell(1, 2)));
    }
    return entry;
}

// `tile` is used unchecked, so an entry whose code made no tile must not come here.
void placeTile(engine::Node* layer, Cell* tile, float side, engine::Vec2 centre) {
    givePlaceholderSize(tile);
    scaleContentTo(tile, side, side);
    tile->setPosition(centre);
    layer->addChild(tile, depth::kTiles);
}

engine::Sprite* addCandy(engine::Node* layer, engine::Vec2 centre, float side) {
    engine::Sprite* candy = sheetSprite(getRandomCandy(1, 4));
    candy->setPosition(centre);
    // One factor for both axes keeps the candy's shape: on a tile of 60, a picture 108 wide gets
    // 54 / 108 = 0.5.
    candy->setScale(side * 0.9f / candy->getContentSize().width);
    layer->addChild(candy, depth::kCandies);
    return candy;
}

namespace {

// A head picture on its tile, at z-order 4, scaled uniformly so that its width
// (or its height) is the tile side.
engine::Sprite* addHead(engine::Node* layer, const char* picture, engine::Vec2 centre, float side, bool byHeight) {
    engine::Sprite* head = sheetSprite(picture);
    const engine::Size content = head->getContentSize();
    head->setPosition(centre);
    head->setScale(side / (byHeight ? content.height : content.width));
    layer->addChild(head, depth::kHeads);
    return head;
}

}  // namespace

engine::Sprite* addBoyHead(engine::Node* layer, engine::Vec2 centre, float side) {
    return addHead(layer, "head_boy.png", centre, side, false);
}

engine::Sprite* addGirlHead(engine::Node* layer, engine::Vec2 centre, float side) {
    return addHead(layer, "head_girl1.png", centre, side, true);
}

ArrivalCaptions addArrivalCaptions(engine::Node* layer, const engine::Sprite* girlHead, float side) {
    ArrivalCaptions captions;
    captions.adult = engine::Label::createWithTTF("18+", kCaptionFont, side / 3);
    captions.child = engine::Label::createWithTTF("not for child", kCaptionFont, side / 6);
    if (!captions.adult || !captions.child) return {};
    const float a = captions.adult->getBoundingBox().size.height;
    const float b = captions.child->getBoundingBox().size.height;
    // Centres the two lines as one block. With side 90 and heights 30 and 15 the gap is 22.5, so
    // the centres lie 7.5 above and 15 below the head's.
    const float gap = (side - a - b) / 2;
    captions.adult->setPosition(girlHead->getPositionX(), girlHead->getPositionY() + side / 2 - gap - a / 2);
    captions.child->setPosition(captions.adult->getPositionX(), captions.adult->getPositionY() - a / 2 - b / 2);
    for (engine::Label* caption : {captions.adult, captions.child}) {
        caption->setTextColor(kArrivalCaptionColour);
        // Hidden only after measuring, since a box at scale 0 has no height.
        caption->setScale(0);
        layer->addChild(caption, depth::kCaptions);
    }
    return captions;
}

// Repeated calls change nothing more, and missing captions are skipped; both heads must exist.
void showArrival(engine::Sprite* boyHead, engine::Sprite* girlHead, const ArrivalCaptions& captions) {
    if (boyHead->getScaleX() != 0 || boyHead->getScaleY() != 0) boyHead->setScale(0);
    if (girlHead->getScaleX() != 0 || girlHead->getScaleY() != 0) girlHead->setScale(0);
    for (engine::Label* caption : {captions.adult, captions.child})
        if (caption && caption->getScaleX() == 0) caption->setScale(1);
}
