// An emitter property list: the emitter made from it runs for half a second
// of frames in the middle of a small view, and the last frame is drawn.
#include <engine/Director.h>
#include <engine/Layer.h>
#include <engine/Particles.h>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        fuzz::useHeadlessEngine();
        fuzz::putFile("fire.png", fuzz::smallPng(8, 8));
        return true;
    }();
    (void)ready;
    fuzz::putFile("effect.plist", fuzz::bytesOf(data, size));
    if (engine::ParticleSystem* emitter = engine::ParticleSystem::create("effect.plist")) {
        engine::Scene* scene = engine::Scene::create();
        emitter->setPosition(80, 60);
        scene->addChild(emitter);
        engine::Director::getInstance().runWithScene(scene);
        fuzz::runFrames(30, true);
    }
    fuzz::clearScene();
    return 0;
}
