#include "flow/ScreenFlow.h"

#include <vector>

#include "engine/Audio.h"
#include "engine/Layer.h"
#include "flow/ScreenLayer.h"

namespace {

// Keeps the node alive until the end of the frame, so a handler of the node
// may take it away and still return through its own code.
void removeFromScene(engine::Node* node) {
    node->retain();
    node->autorelease();
    node->removeFromParent(true);
}

}  // namespace

void showPage(engine::Node* layer, const char* childName, engine::TransitionKind kind, float seconds,
              bool swapSound) {
    if (!layer) return;
    engine::Scene* scene = engine::Scene::create();
    if (childName)
        scene->addChild(layer, 0, childName);
    else
        scene->addChild(layer, 0);
    auto& director = engine::Director::getInstance();
    if (director.getRunningScene())
        director.replaceScene(scene, kind, seconds);
    else
        director.runWithScene(scene);
    if (swapSound) engine::Audio::getInstance().playEffect(kSwapSound);
}

void addOverlay(engine::Node* overlay, int z, const char* childName) {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (!overlay || !scene) return;
    if (childName)
        scene->addChild(overlay, z, childName);
    else
        scene->addChild(overlay, z);
}

engine::Node* findScreen(const char* childName) {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    return scene ? scene->getChildByName(childName) : nullptr;
}

void resumeScreen(const char* childName) {
    if (engine::Node* screen = findScreen(childName)) screen->resume();
}

void removeScreen(const char* childName) {
    if (engine::Node* screen = findScreen(childName)) removeFromScene(screen);
}

void removeOverlay(engine::Node* overlay) {
    if (overlay && overlay->getParent()) removeFromScene(overlay);
}

void tellScreensOfForeground() {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (!scene) return;
    // A copy: a screen may add an overlay to the scene as it hears it.
    const std::vector<engine::Node*> children = scene->getChildren();
    for (engine::Node* child : children)
        if (auto* screen = dynamic_cast<ScreenLayer*>(child)) screen->onForeground();
}

void quitGame() { engine::Director::getInstance().end(0); }
