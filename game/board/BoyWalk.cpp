#include "board/BoyWalk.h"

#include "board/BoardPieces.h"
#include "board/CandyBurst.h"
#include "engine/Action.h"
#include "engine/Audio.h"

namespace {
constexpr const char* kCollectedSound = "Audio/collected.wav";
// One tile of the boy's walk takes this long.
constexpr float kStepSeconds = 0.1f;
}  // namespace

void BoyWalk::place(engine::Node* layer, engine::Vec2 start, float side) {
    boyHead = addBoyHead(layer, start, side);
    route.reset(start);
}

void BoyWalk::eatCandy(engine::Node* layer, const BoardTiles& tiles) const {
    const Cell* tile = tiles.under(boyHead->getPosition());
    engine::Sprite* candy = tiles.candyOn(tile);
    if (!candy || !tile->getPassed() || !layer->isChild(candy)) return;
    addCandyBurst(layer, candy);
    layer->removeChild(candy, true);
    engine::Audio::getInstance().playEffect(kCollectedSound);
}

void BoyWalk::walkOn(const BoardTiles& tiles, const PathModel& path) {
    const Cell* tile = tiles.under(boyHead->getPosition());
    if (!tile) return;
    if (const auto target = route.nextStep(tile->getPosition(), path.points(), path.redoList())) {
        route.stepTaken(*target);
        boyHead->runAction(engine::MoveTo::create(kStepSeconds, *target));
    }
}

void BoyWalk::backTo(engine::Vec2 start) {
    boyHead->stopAllActions();
    boyHead->setPosition(start);
    route.reset(start);
}
