#pragma once
// The game's push button: a picture with a normal and a touched look, a
// touched state that its screen sets while the finger is on it, a disabled
// flag, and the press and release clicks. It does not listen to touches
// itself: its screen hit-tests it and acts on touch end.
#include <new>
#include <string>

#include "engine/Sprite.h"

class ButtonX : public engine::Sprite {
public:
    // Two looks (normal, touched); with a width and/or height the button is
    // scaled by the size rule, measured on the normal picture.
    static ButtonX* createWithSpriteFrame(engine::SpriteFrame* normal, engine::SpriteFrame* touched,
                                          float width, float height);
    static ButtonX* createWithSpriteFrame(engine::SpriteFrame* normal, engine::SpriteFrame* touched);
    // One look: touched and disabled dim it instead.
    static ButtonX* createWithSpriteFrame(engine::SpriteFrame* frame, float width, float height);
    static ButtonX* createWithSpriteFrame(engine::SpriteFrame* frame);
    static ButtonX* createWithTexture(engine::Texture* normal, engine::Texture* touched, float width,
                                      float height);
    static ButtonX* createWithTexture(engine::Texture* normal, engine::Texture* touched);
    // The plain button pictures "Button.png" / "Button_.png" of the sprite sheet.
    static ButtonX* creatWithDefaut(float width, float height);

    virtual bool initWithTexture(engine::Texture* texture);
    virtual bool initWithSpriteFrame(engine::SpriteFrame* frame);

    virtual bool isTouching() const { return touching; }
    // Sets the pressed state; with sound, clicks (pressed or released) even
    // when the state does not change.
    virtual void setTouch(bool touched, bool withSound);
    virtual bool isDisable() const { return disabled; }
    virtual void setDisable(bool value) { disabled = value; }
    // A look of its own for the disabled state (greyed, its icon faded), for a
    // two-look button whose touched look alone would not tell a player that it
    // cannot act. Without one, a disabled button shows its touched look.
    void setDisabledLook(engine::SpriteFrame* look);
    // Shows the look for the current state; the screen calls it every frame.
    virtual void Update(float dt);

    // The scale that makes a picture of ow x oh come out at width x height; a
    // zero width or height follows the other one, keeping the proportions.
    static engine::Vec2 scaleForSize(float width, float height, float ow, float oh);

    std::string typeName() const override { return "ButtonX"; }
    void dumpFields(engine::DumpWriter& out) const override;

protected:
    ButtonX() = default;
    // The fields of the dump's "state" object; kinds with more state add theirs.
    virtual void dumpState(engine::DumpWriter& state) const;

    engine::RefList<engine::SpriteFrame> frames;  // empty, or normal and touched
    engine::RefPtr<engine::SpriteFrame> disabledLook;  // none, or the look while disabled
    bool touching = false;
    bool disabled = false;

private:
    static ButtonX* createWithLooks(engine::SpriteFrame* normal, engine::SpriteFrame* touched);
    void applySizeRule(float width, float height, engine::Size measured);
};
