/*
 * Sets up a screen's layer and passes the engine's key, touch and frame calls on to the virtual
 * handlers a screen overrides. initScreen adds the listeners and schedules the updates, so a
 * screen has to run it first.
 */
#include "flow/ScreenLayer.h"

#include "state/Database.h"

bool ScreenLayer::initScreen(std::optional<engine::Color> fill, Input input) {
    filled = fill.has_value();
    if (!(filled ? initWithColor(*fill) : Layer::init())) return false;
    if (input == Input::TouchesAndKeys) {
        auto* keys = engine::KeyListener::create();
        keys->onKeyReleased = [this](int code) { onKeyReleased(code); };
        addKeyListener(keys);

        auto* touches = engine::TouchListener::create();
        touches->setSwallowTouches(false);
        touches->onTouchBegan = [this](const engine::Touch& t) { return onTouchBegan(t); };
        touches->onTouchMoved = [this](const engine::Touch& t) { onTouchMoved(t); };
        touches->onTouchEnded = [this](const engine::Touch& t) { onTouchEnded(t); };
        addTouchListener(touches);
    }
    scheduleUpdate();
    return true;
}

void ScreenLayer::update(float dt) {
    Update(dt);
    Database::getInstance().Update();
}

// A plain layer never went through initWithColor, so ColorLayer's drawing is skipped for it.
void ScreenLayer::draw(engine::Renderer& renderer, const engine::Affine& toWorld, uint8_t parentOpacity) {
    if (filled) ColorLayer::draw(renderer, toWorld, parentOpacity);
}
