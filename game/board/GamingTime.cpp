#include "board/GamingTime.h"

#include <new>

#include "common/TextHelpers.h"
#include "engine/EventLog.h"
#include "rules/ClockRules.h"
#include "rules/ScoreRules.h"

namespace {
constexpr const char* kClockFont = "fonts/SFUVAGRoundedRegular.TTF";
constexpr float kClockFontSize = 30;
// Dark brown: white figures would fade into the light wood of the bar.
constexpr engine::Color kClockColour(92, 46, 14);
}  // namespace

GamingTime::GamingTime() : GamingLayer(gameMode(ModeId::Time)) {}

GamingTime* GamingTime::create() {
    auto* layer = new (std::nothrow) GamingTime();
    return engine::finishCreate(layer, layer && layer->init());
}

void GamingTime::afterFrameBuilt() {
    // On the bar above the board, a third of its width right of its centre,
    // drawn above the ties; empty until the first frame.
    timeLabel = engine::Label::createWithTTF("", kClockFont, kClockFontSize);
    if (!timeLabel) return;
    timeLabel->setTextColor(kClockColour);
    const engine::Node* top = getChildByName("ttop");
    timeLabel->setPosition(top->getPositionX() + top->getBoundingBox().size.width / 3, top->getPositionY());
    addChild(timeLabel, 5);
}

void GamingTime::afterEntryPlaced(const MapEntry& entry) {
    if (entry.counted) timeLeft += board::kSecondsPerTile;
}

void GamingTime::beforeWalk(float dt) {
    timeLeft -= dt;
    if (timeLabel) timeLabel->setString(integer2string(board::clockSeconds(timeLeft)));
    // The rest of the frame still runs: a boy reaching the girl in this very
    // frame is judged by the arrival rule after this.
    if (timeLeft <= 0) lose();
}

int GamingTime::Rating() {
    return board::timeStars(tileCount, elapsed);
}

void GamingTime::dumpState(engine::DumpWriter& state) const {
    GamingLayer::dumpState(state);
    state.field("timeLeft", double(timeLeft));
}
