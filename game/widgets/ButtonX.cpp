/*
 * Makes push buttons from one or two pictures, keeps their pressed and disabled flags and turns
 * these into a look. The create calls all end in createWithLooks, which fills the frames list only
 * when there is a touched picture. The size of that list later tells Update whether to swap
 * pictures or to dim the single one. Setting a flag leaves the picture as it is until the next
 * Update.
 */
#include "widgets/ButtonX.h"

#include "common/PictureHelpers.h"
#include "engine/Audio.h"
#include "engine/EventLog.h"

namespace {

constexpr const char* kPressedSound = "Audio/button_pressed.wav";
constexpr const char* kReleasedSound = "Audio/button_release.wav";
constexpr uint8_t kDimmedOpacity = 127;

// A null texture gives a null frame, which as the touched look makes a one-look button.
engine::SpriteFrame* wholeTexture(engine::Texture* texture) {
    if (!texture) return nullptr;
    const engine::Size size = texture->getContentSize();
    return engine::SpriteFrame::create(texture, engine::Rect(0, 0, size.width, size.height));
}

}  // namespace

ButtonX* ButtonX::createWithLooks(engine::SpriteFrame* normal, engine::SpriteFrame* touched) {
    auto* button = new (std::nothrow) ButtonX();
    button = engine::finishCreate(button, button && button->initWithSpriteFrame(normal));
    // Both pictures go in or neither, so the list holds two or none, which is what Update tests.
    if (button && touched) {
        button->frames.pushBack(normal);
        button->frames.pushBack(touched);
    }
    return button;
}

ButtonX* ButtonX::createWithSpriteFrame(engine::SpriteFrame* normal, engine::SpriteFrame* touched,
                                        float width, float height) {
    ButtonX* button = createWithLooks(normal, touched);
    // Without a normal picture there is nothing to measure, and the button keeps its scale.
    if (button && normal) button->applySizeRule(width, height, normal->getOriginalSize());
    return button;
}

ButtonX* ButtonX::createWithSpriteFrame(engine::SpriteFrame* normal, engine::SpriteFrame* touched) {
    return createWithLooks(normal, touched);
}

ButtonX* ButtonX::createWithSpriteFrame(engine::SpriteFrame* frame, float width, float height) {
    ButtonX* button = createWithLooks(frame, nullptr);
    if (button && frame) button->applySizeRule(width, height, frame->getOriginalSize());
    return button;
}

ButtonX* ButtonX::createWithSpriteFrame(engine::SpriteFrame* frame) {
    return createWithLooks(frame, nullptr);
}

ButtonX* ButtonX::createWithTexture(engine::Texture* normal, engine::Texture* touched, float width,
                                    float height) {
    ButtonX* button = createWithLooks(wholeTexture(normal), wholeTexture(touched));
    if (button && normal) button->applySizeRule(width, height, normal->getContentSize());
    return button;
}

ButtonX* ButtonX::createWithTexture(engine::Texture* normal, engine::Texture* touched) {
    return createWithLooks(wholeTexture(normal), wholeTexture(touched));
}

ButtonX* ButtonX::creatWithDefaut(float width, float height) {
    return createWithSpriteFrame(getGlobalSpriteFrame("Button.png"), getGlobalSpriteFrame("Button_.png"), width,
                                 height);
}

bool ButtonX::initWithTexture(engine::Texture* texture) {
    return initWithSpriteFrame(wholeTexture(texture));
}

// Answers true whatever the sprite's own init returns, so a missing picture does not make the
// creation fail.
bool ButtonX::initWithSpriteFrame(engine::SpriteFrame* frame) {
    Sprite::initWithSpriteFrame(frame);
    return true;
}

engine::Vec2 ButtonX::scaleForSize(float width, float height, float ow, float oh) {
    // Guards the divisions below: a picture without a size keeps scale 1.
    if (ow <= 0 || oh <= 0) return {1, 1};
    // For a 100 x 50 picture, 200 x 50 gives (2, 1), while width 200 with height 0 gives (2, 2).
    if (width != 0 && height != 0) return {width / ow, height / oh};
    if (width == 0 && height != 0) return {height / oh, height / oh};
    if (width != 0) return {width / ow, width / ow};
    return {1, 1};
}

void ButtonX::applySizeRule(float width, float height, engine::Size measured) {
    const engine::Vec2 s = scaleForSize(width, height, measured.width, measured.height);
    setScale(s.x, s.y);
}

void ButtonX::setTouch(bool touched, bool withSound) {
    touching = touched;
    // The sound follows the new state. The sound toggle passes false when it is first set from the
    // record, so it appears without a click.
    if (withSound) engine::Audio::getInstance().playEffect(touched ? kPressedSound : kReleasedSound);
}

void ButtonX::setDisabledLook(engine::SpriteFrame* look) { disabledLook = look; }

void ButtonX::Update(float dt) {
    (void)dt;
    const bool lookTouched = touching || disabled;
    if (frames.size() == 2) {
        // The disabled look wins over the touched one, even while the finger is on the button.
        // Without it, a disabled button falls back to index 1.
        engine::SpriteFrame* wanted =
            disabled && disabledLook ? disabledLook.get() : frames[lookTouched ? 1 : 0];
        // Update runs every frame, so the picture is set only when it differs.
        if (getSpriteFrame() != wanted) setSpriteFrame(wanted);
    } else {
        // The opacity is written on every call, so a value set from elsewhere lasts only until the
        // next Update.
        setOpacity(lookTouched ? kDimmedOpacity : 255);
    }
}

void ButtonX::dumpFields(engine::DumpWriter& out) const {
    Sprite::dumpFields(out);
    // The state is gathered in a writer of its own and then nested as one object; a subclass adds
    // to it by overriding dumpState and calling the base first.
    engine::DumpWriter state;
    dumpState(state);
    out.fieldJson("state", state.str());
}

void ButtonX::dumpState(engine::DumpWriter& state) const {
    state.field("touching", touching);
    state.field("disabled", disabled);
}
