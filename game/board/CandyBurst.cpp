/*
 * Turns a candy into a short explosion of its own picture and clears such explosions away. The
 * bursts on a layer share one name, which is how removeCandyBursts finds them without keeping a
 * list. The candy is only read, so taking it off the layer is left to the caller.
 */
#include "board/CandyBurst.h"

#include <vector>

#include "board/BoardDepths.h"

namespace {
// The bursts fly above everything on the board, under this name.
constexpr int kBurstZ = depth::kTouchTrail;
constexpr const char* kBurstName = "burst";
}  // namespace

engine::ParticleSystem* createCandyBurst(const engine::Sprite* candy) {
    engine::ParticleSystem* burst = engine::ParticleSystem::createExplosion();
    if (!burst) return nullptr;
    // The bounding box includes the candy's scale, so a candy drawn 40 wide gives a speed of 40
    // and a start size variance of 20.
    const float width = candy->getBoundingBox().size.width;
    if (engine::SpriteFrame* frame = candy->getSpriteFrame()) burst->setTexture(frame->getTexture(), frame->getRect());
    burst->setPosition(candy->getPosition());
    burst->setDuration(0.1f);
    // White, with the alpha free to vary fully: pieces fade in and out at random.
    burst->setStartColor(engine::Color::white());
    burst->setStartColorVar(engine::Color(0, 0, 0, 255));
    burst->setEndColor(engine::Color::white());
    burst->setEndColorVar(engine::Color(0, 0, 0, 255));
    burst->setSpeed(width);
    burst->setLife(0.5f);
    // With the life of 0.5 above, pieces last from 0 to 1 second.
    burst->setLifeVar(0.5f);
    burst->setStartSizeVar(width / 2);
    burst->setEndSize(0);
    burst->setAutoRemoveOnFinish(true);
    return burst;
}

void addCandyBurst(engine::Node* layer, const engine::Sprite* candy) {
    if (engine::ParticleSystem* burst = createCandyBurst(candy)) layer->addChild(burst, kBurstZ, kBurstName);
}

void removeCandyBursts(engine::Node* layer) {
    // Gathered first, since removing a child inside the loop would change the list being walked.
    std::vector<engine::Node*> bursts;
    for (engine::Node* child : layer->getChildren())
        if (child->getName() == kBurstName) bursts.push_back(child);
    for (engine::Node* burst : bursts) layer->removeChild(burst, true);
}
