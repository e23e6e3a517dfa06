#include "board/GamingTrap.h"

#include <new>

#include "board/CellFinish.h"
#include "board/CellNormal.h"
#include "common/SheetPictures.h"
#include "common/TextHelpers.h"
#include "engine/EventLog.h"
#include "engine/Utils.h"
#include "rules/ScoreRules.h"

namespace {
constexpr const char* kNoticeFont = "fonts/Marker Felt.ttf";
// Above the boy (4); the number above its badge.
constexpr int kNoticeZ = 6;
constexpr int kNoticeNumberZ = 7;

bool isFakeCandy(const Cell* tile) {
    const auto* normal = dynamic_cast<const CellNormal*>(tile);
    return normal && normal->getTrapped();
}
}  // namespace

GamingTrap::GamingTrap() : GamingLayer(gameMode(ModeId::Trap)) {}

GamingTrap* GamingTrap::create() {
    auto* layer = new (std::nothrow) GamingTrap();
    return engine::finishCreate(layer, layer && layer->init());
}

GamingLayer::MapEntry GamingTrap::makeEntry(int code, bool startTaken, engine::SpriteFrame* floor) {
    if (code != MapBrick) return GamingLayer::makeEntry(code, startTaken, floor);
    // Built exactly like a real candy tile, so nothing on screen tells them
    // apart, but it does not count towards the tiles a win needs.
    MapEntry entry = GamingLayer::makeEntry(MapCandy, startTaken, floor);
    static_cast<CellNormal*>(entry.tile)->setTrapped(true);
    entry.counted = false;
    return entry;
}

void GamingTrap::afterEntryPlaced(const MapEntry& entry) {
    if (!entry.start) return;
    // A quarter of a tile wide; placed beside the boy from the first frame on.
    const float w = boyHead->getBoundingBox().size.width / 4;
    notiSprite = sheetSprite("noti.png");
    notiSprite->setScale(w / notiSprite->getBoundingBox().size.width);
    addChild(notiSprite, kNoticeZ);
    notiLabel = engine::Label::createWithTTF(integer2string(NumAvailablilityCell(currentCell, cells)), kNoticeFont, w);
    if (notiLabel) addChild(notiLabel, kNoticeNumberZ);
}

void GamingTrap::beforeWalk(float dt) {
    (void)dt;
    const int free = freeNeighboursOfHead();
    if (notiSprite) {
        const engine::Size box = notiSprite->getBoundingBox().size;
        const engine::Vec2 boy = boyHead->getPosition();
        notiSprite->setPosition(float(double(boy.x) + 1.7 * double(box.width)),
                                float(double(boy.y) + 1.7 * double(box.height)));
        if (notiLabel) {
            notiLabel->setString(integer2string(free));
            notiLabel->setPosition(notiSprite->getPosition());
        }
    }
    // Without waiting for the boy: each rule that fires plays the lose sound.
    if (!dynamic_cast<CellFinish*>(currentCell) && free == 0) lose();
    if (isFakeCandy(currentCell)) lose();
}

int GamingTrap::Rating() {
    return board::trapStars(tileCount, elapsed);
}

void GamingTrap::dumpState(engine::DumpWriter& state) const {
    GamingLayer::dumpState(state);
    state.field("notice", notiLabel ? engine::stringToInt(notiLabel->getString()) : 0);
}
