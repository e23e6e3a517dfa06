/*
 * Sets up a scene as a node that takes the window's size at init, with its anchor at (0, 0).
 */
#include <new>

#include "engine/Director.h"
#include "engine/Layer.h"

namespace engine {

Scene* Scene::create() {
    auto* s = new (std::nothrow) Scene();
    return finishCreate(s, s && s->init());
}

bool Scene::init() {
    if (!Node::init()) return false;
    anchor_ = Vec2(0, 0);
    contentSize_ = Director::getInstance().getWindowSize();
    return true;
}

}  // namespace engine
