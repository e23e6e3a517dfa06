/*
 * A node sized once, in init, to the Director's window and anchored at its origin, so position_
 * places that corner.
 */
#include "engine/Layer.h"

#include <new>

#include "engine/Director.h"

namespace engine {

Layer* Layer::create() {
    auto* l = new (std::nothrow) Layer();
    return finishCreate(l, l && l->init());
}

bool Layer::init() {
    if (!Node::init()) return false;
    anchor_ = Vec2(0, 0);
    contentSize_ = Director::getInstance().getWindowSize();
    return true;
}

}  // namespace engine
