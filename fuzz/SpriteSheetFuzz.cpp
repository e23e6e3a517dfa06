// A sprite sheet property list over a plain picture: every frame it names
// is put on the screen as a sprite and the frame is drawn.
#include <algorithm>

#include <engine/Director.h>
#include <engine/Layer.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>

#include "FuzzSupport.h"

namespace {
// The side a sprite is shown at, at most, in units of the 160 x 120 view.
constexpr float kShownSide = 16;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        fuzz::useHeadlessEngine();
        // The picture under the names a sheet may give it: its own name, the
        // one the damaged sample names, and the shipped sheet's at its size.
        const std::string picture = fuzz::smallPng(64, 64);
        for (const char* name : {"sheet.png", "t.png"}) fuzz::putFile(name, picture);
        fuzz::putFile("TP.png", fuzz::smallPng(2048, 4096));
        return true;
    }();
    (void)ready;
    fuzz::putFile("sheet.plist", fuzz::bytesOf(data, size));
    auto& frames = engine::SpriteFrameCache::getInstance();
    if (frames.addSpriteFramesWithFile("sheet.plist")) {
        engine::Scene* scene = engine::Scene::create();
        for (const std::string& name : frames.frameNames()) {
            engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frames.getSpriteFrameByName(name));
            if (!sprite) continue;
            // Small on the screen, so a sheet of a few hundred frames draws quickly.
            const engine::Size size = sprite->getContentSize();
            if (const float side = std::max(size.width, size.height); side > kShownSide) sprite->setScale(kShownSide / side);
            sprite->setPosition(80, 60);
            scene->addChild(sprite);
        }
        engine::Director::getInstance().runWithScene(scene);
        fuzz::runFrames(1, true);
    }
    fuzz::clearScene();
    frames.removeAll();
    return 0;
}
