/*
 * Fills a rectangle with one colour, as large as the window unless a size is given, and hands it
 * to the renderer as a single quad.
 */
#include <new>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Renderer.h"

namespace engine {

ColorLayer* ColorLayer::create(Color color) {
    auto* l = new (std::nothrow) ColorLayer();
    // When the allocation fails, the && keeps the init from running on null.
    return finishCreate(l, l && l->initWithColor(color));
}

ColorLayer* ColorLayer::create(Color color, float width, float height) {
    auto* l = new (std::nothrow) ColorLayer();
    return finishCreate(l, l && l->initWithColor(color, width, height));
}

bool ColorLayer::initWithColor(Color color) {
    // Read once: a design resolution set later does not resize the layer, and with neither that
    // nor a view the size is 0 by 0.
    const Size s = Director::getInstance().getWindowSize();
    return initWithColor(color, s.width, s.height);
}

bool ColorLayer::initWithColor(Color color, float width, float height) {
    if (!Layer::init()) return false;
    // The colour's alpha becomes the layer's opacity, so it fades with its parents.
    tint_ = Color(color.r, color.g, color.b, 255);
    opacity_ = color.a;
    contentSize_ = Size(width, height);
    return true;
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld, uint8_t parentOpacity) {
    renderer.drawColorQuad(makeQuad(toWorld, Rect(0, 0, contentSize_.width, contentSize_.height), 0, 0, 1, 1,
                                    displayedColor(parentOpacity)));
}

}  // namespace engine
