#include "common/PictureHelpers.h"

#include "engine/Files.h"
#include "engine/Particles.h"
#include "engine/Utils.h"

engine::SpriteFrame* getGlobalSpriteFrame(const std::string& frameName) {
    auto& cache = engine::SpriteFrameCache::getInstance();
    if (engine::SpriteFrame* frame = cache.getSpriteFrameByName(frameName)) return frame;
    // Each sheet is loaded when a picture is first looked for that no sheet
    // loaded so far has, so the title, whose pictures are all in its own small
    // sheet, never waits for the big one. A sheet still on its way is not
    // looked for: it is not missing yet.
    const engine::Files& files = engine::Files::getInstance();
    for (const GameSheet& sheet : kGameSheets) {
        if (files.assetsArriving(sheet.part) || cache.isSheetLoaded(sheet.plist)) continue;
        cache.addSpriteFramesWithFile(sheet.plist);
        if (engine::SpriteFrame* frame = cache.getSpriteFrameByName(frameName)) return frame;
    }
    return nullptr;
}

std::string pictureNameFor(const std::string& prefix, int a, int b, float r) {
    if (b < a) return "";
    int k = a + int(r * float(b - a + 1));
    if (k > b) k = b;  // r just below 1 must not round up past the range
    return prefix + std::to_string(k) + ".png";
}

std::string getRandomNormalCell(int a, int b) {
    return pictureNameFor("Normal", a, b, engine::randomFloat01());
}

std::string getRandomBlockCell(int a, int b) {
    return pictureNameFor("Block", a, b, engine::randomFloat01());
}

std::string getRandomCandy(int a, int b) {
    return pictureNameFor("Candy", a, b, engine::randomFloat01());
}

bool isInsideBox(engine::Vec2 p, const engine::Rect& box) {
    const float cx = box.midX(), cy = box.midY();
    const float w = box.size.width, h = box.size.height;
    return cx - w / 2 < p.x && p.x < cx + w / 2 && cy - h / 2 < p.y && p.y < cy + h / 2;
}

bool isTouched(const engine::Touch& touch, const engine::Node* node) {
    return node && isInsideBox(touch.getLocation(), node->getBoundingBox());
}

void TouchParticleControl(const engine::Touch& touch, engine::Node* layer, bool restart) {
    if (!layer) return;
    auto* particle = dynamic_cast<engine::ParticleSystem*>(layer->getChildByName("particle"));
    if (!particle) return;
    if (restart) particle->resetSystem();
    particle->setPosition(touch.getLocation());
}

void addTouchTrail(engine::Node* layer) {
    if (auto* particle = engine::ParticleSystem::create("FireParticle.plist")) {
        particle->stopSystem();
        layer->addChild(particle, 100, "particle");
    }
}

void stopTouchTrail(engine::Node* layer) {
    if (auto* particle = dynamic_cast<engine::ParticleSystem*>(layer->getChildByName("particle"))) particle->stopSystem();
}
