#pragma once
// What every screen and game layer shares: a full-window layer (plain, or
// filled with one colour) that listens to one touch at a time and to the keys,
// and whose per-frame update always ends by letting the player record give back
// the lives that fell due. A screen fills in the handlers it needs.
#include <optional>

#include "engine/Input.h"
#include "engine/Layer.h"

class ScreenLayer : public engine::ColorLayer {
public:
    // The screen's own per-frame work; the record's update follows it.
    virtual void Update(float dt) { (void)dt; }
    void update(float dt) final;

    // One touch at a time. The screen claims every touch it is asked about
    // unless it answers false; it never swallows, so an overlay's listener
    // below stays reachable when the screen lets a touch through.
    virtual bool onTouchBegan(const engine::Touch& touch) { (void)touch; return true; }
    virtual void onTouchMoved(const engine::Touch& touch) { (void)touch; }
    virtual void onTouchEnded(const engine::Touch& touch) { (void)touch; }
    // A key was released; the back key is engine::KEY_BACK.
    virtual void onKeyReleased(int keyCode) { (void)keyCode; }
    // The game came back from the background (the player returned to the app,
    // the page or the window), before its first frame.
    virtual void onForeground() {}

    void draw(engine::Renderer& renderer, const engine::Affine& toWorld, uint8_t parentOpacity) override;

protected:
    ScreenLayer() = default;

    enum class Input { TouchesAndKeys, None };
    // The layer itself: plain, or filled with `fill`; with its listeners unless
    // the screen takes no input; its update scheduled. False when the engine's
    // layer could not be made.
    bool initScreen(std::optional<engine::Color> fill = std::nullopt, Input input = Input::TouchesAndKeys);

private:
    bool filled = false;
};
