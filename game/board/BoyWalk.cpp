/*
 * Walks the boy's head along the path one tile at a time and feeds him the candy under it. The
 * head's position says which tile he stands on, while the route remembers the tiles he has stepped
 * to. Halfway through a step no tile matches his position, so eatCandy and walkOn then do nothing.
 * The head is created in place, which must therefore run before any move.
 */
#include "board/BoyWalk.h"

#include <algorithm>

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

void BoyWalk::eatCandy(engine::Node* layer, const BoardTiles& tiles, Eating eating) const {
    const Cell* tile = tiles.under(boyHead->getPosition());
    engine::Sprite* candy = tiles.candyOn(tile);
    // The candy test comes first because candyOn answers null for a null tile, so the tile is only
    // read when there is one.
    if (!candy || !tile->getPassed() || !layer->isChild(candy)) return;
    if (eating == Eating::Vanish) {
        // A vanished candy stays on the layer, so its zero scale is what stops it being eaten, and
        // heard, twice.
        if (candy->getScaleX() == 0 && candy->getScaleY() == 0) return;
        candy->setScale(0);
    } else {
        addCandyBurst(layer, candy);
        layer->removeChild(candy, true);
    }
    engine::Audio::getInstance().playEffect(kCollectedSound);
}

void BoyWalk::walkOn(const BoardTiles& tiles, const PathModel& path) {
    const Cell* tile = tiles.under(boyHead->getPosition());
    if (!tile) return;
    if (const auto target = route.nextStep(tile->getPosition(), path.points(), path.redoList())) {
        // The route takes the step as the move starts, so stepsAhead already counts from the tile
        // he is walking to.
        route.stepTaken(*target);
        boyHead->runAction(engine::MoveTo::create(kStepSeconds, *target));
    }
}

void BoyWalk::backTo(engine::Vec2 start) {
    // A move still running would carry him off the start again.
    boyHead->stopAllActions();
    boyHead->setPosition(start);
    route.reset(start);
}

void BoyWalk::stepOnTheSpot() { boyHead->runAction(engine::MoveTo::create(kStepSeconds, boyHead->getPosition())); }

std::vector<engine::Vec2> BoyWalk::stepsAhead(const PathModel& path) const {
    const std::vector<engine::Vec2>& points = path.points();
    const auto his = std::find(points.begin(), points.end(), route.walked().back());
    if (his == points.end()) return {};
    return {his + 1, points.end()};
}
