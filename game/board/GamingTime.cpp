#include "board/GamingTime.h"

#include <new>

#include "board/BoardDepths.h"
#include "common/Fonts.h"
#include "common/SheetPictures.h"
#include "common/TextHelpers.h"
#include "engine/Director.h"
#include "engine/EventLog.h"
#include "layout/WindowShape.h"
#include "rules/ClockRules.h"

namespace {
constexpr const char* kClockFont = fonts::kRounded;
// Light figures in a dark box, as the star counter shows the stars: read at a
// glance over the wood of the bar.
constexpr engine::Color kClockColour(255, 250, 220);
}  // namespace

GamingTime::GamingTime() : GamingLayer(gameMode(ModeId::Time)) {}

GamingTime* GamingTime::create() {
    auto* layer = new (std::nothrow) GamingTime();
    return engine::finishCreate(layer, layer && layer->init());
}

void GamingTime::afterFrameBuilt() {
    // On the bar above the board, a third of its width right of its centre,
    // drawn above the ties; empty until the first frame. Box and figures have
    // the star counter's size.
    const engine::Node* top = getFrameBars().top;
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    const float shortSide = layout::WindowShape{win.width, win.height}.shortSide();
    const engine::Vec2 at(top->getPositionX() + top->getBoundingBox().size.width / 3, top->getPositionY());
    engine::Sprite* box = sheetSprite("border.png");
    box->setScale(shortSide * 0.08f / box->getContentSize().height);
    box->setColor(engine::Color::black());
    box->setPosition(at);
    addChild(box, depth::kFrameTop, "clockBox");
    timeLabel = engine::Label::createWithTTF("", kClockFont, box->getBoundingBox().size.height / 2);
    if (!timeLabel) return;
    timeLabel->setTextColor(kClockColour);
    timeLabel->setPosition(at);
    addChild(timeLabel, depth::kFrameTop);
}

void GamingTime::afterEntryPlaced(const MapEntry& entry) {
    if (entry.counted) timeLeft += board::kSecondsPerTile;
}

void GamingTime::beforeWalk(float dt) {
    timeLeft -= dt;
    if (timeLabel) timeLabel->setString(integer2string(board::clockSeconds(timeLeft)));
    // The rest of the frame still runs: a boy reaching the girl in this very
    // frame is judged by the arrival rule after this.
    if (timeLeft <= 0) lose(LossReason::ClockRanOut);
}

void GamingTime::dumpState(engine::DumpWriter& state) const {
    GamingLayer::dumpState(state);
    state.field("timeLeft", double(timeLeft));
}
