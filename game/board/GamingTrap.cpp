#include "board/GamingTrap.h"

#include <algorithm>
#include <new>

#include "board/CellFinish.h"
#include "board/CellNormal.h"
#include "common/Fonts.h"
#include "common/SheetPictures.h"
#include "common/TextHelpers.h"
#include "engine/Director.h"
#include "engine/EventLog.h"
#include "engine/Utils.h"
#include "layout/WindowShape.h"

namespace {
constexpr const char* kNoticeFont = fonts::kMarker;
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
    // A quarter of the boy's width, but never smaller than the star counter's
    // figures, so the number reads at a glance on a phone; placed at the boy's
    // upper right from the first frame on.
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    const float shortSide = layout::WindowShape{win.width, win.height}.shortSide();
    const float w = std::max(getBoyHead()->getBoundingBox().size.width / 4, shortSide * 0.05f);
    notiSprite = sheetSprite("noti.png");
    notiSprite->setScale(w / notiSprite->getBoundingBox().size.width);
    addChild(notiSprite, kNoticeZ);
    const int free = NumAvailablilityCell(getCurrentCell(), getCells());
    notiLabel = engine::Label::createWithTTF(integer2string(free), kNoticeFont, w);
    if (notiLabel) addChild(notiLabel, kNoticeNumberZ);
}

void GamingTrap::beforeWalk(float dt) {
    (void)dt;
    if (notiSprite) {
        const engine::Size box = notiSprite->getBoundingBox().size;
        const engine::Vec2 boy = getBoyHead()->getPosition();
        // 1.7 badges up and right for a badge a quarter of the boy wide; a
        // larger badge stands as far out from the boy's corner.
        const double quarter = getBoyHead()->getBoundingBox().size.width / 4;
        const double extra = std::max(0.0, double(box.width) - quarter);
        notiSprite->setPosition(float(double(boy.x) + 1.7 * double(box.width) - 1.2 * extra),
                                float(double(boy.y) + 1.7 * double(box.height) - 1.2 * extra));
        if (notiLabel) notiLabel->setPosition(notiSprite->getPosition());
    }
    judgeHead();
}

void GamingTrap::afterStep() {
    // Judged at once: a second move in the same frame must not carry the
    // path over a fake candy, or on out of a dead end onto one.
    judgeHead();
}

void GamingTrap::judgeHead() {
    const int free = freeNeighboursOfHead();
    if (notiLabel) notiLabel->setString(integer2string(free));
    // Without waiting for the boy: each rule that fires plays the lose sound,
    // and a fake candy is what the player is told about.
    const Cell* head = getCurrentCell();
    if (!dynamic_cast<const CellFinish*>(head) && free == 0) lose(LossReason::DeadEnd);
    if (isFakeCandy(head)) lose(LossReason::FakeCandy);
}

void GamingTrap::dumpState(engine::DumpWriter& state) const {
    GamingLayer::dumpState(state);
    state.field("notice", notiLabel ? engine::stringToInt(notiLabel->getString()) : 0);
}
