/*
 * Builds a level button whose stars, bases and number sit in the layer around it, while its
 * padlock sits inside it. A create call only makes the pieces; putContent adds them to the layer
 * and contentInit places them from the button's position and bounding box. They do not follow the
 * button, so contentInit has to run again after it is moved or rescaled. clearStar finds the
 * pieces through the button's parent, so it must run before the button is removed.
 */
#include "widgets/ButtonWithStar.h"

#include <algorithm>
#include <new>

#include "common/Fonts.h"
#include "common/PictureHelpers.h"
#include "common/SheetPictures.h"
#include "engine/Director.h"
#include "engine/EventLog.h"

namespace {

constexpr const char* kNumberFont = fonts::kRounded;
constexpr engine::Color kNumberColour(255, 255, 222);
constexpr uint8_t kDimmedOpacity = 127;

}  // namespace

ButtonWithStar* ButtonWithStar::createWithSpriteFrame(engine::SpriteFrame* frame, float width, float height) {
    ButtonWithStar* button = createWithSpriteFrame(frame);
    if (button && frame) {
        const engine::Vec2 s = scaleForSize(width, height, frame->getOriginalSize().width,
                                            frame->getOriginalSize().height);
        button->setScale(s.x, s.y);
    }
    return button;
}

ButtonWithStar* ButtonWithStar::createWithSpriteFrame(engine::SpriteFrame* frame) {
    auto* button = new (std::nothrow) ButtonWithStar();
    // The checks run left to right: a failed allocation is never dereferenced, and the content is
    // made only after the sprite is set up.
    return engine::finishCreate(button, button && button->initWithSpriteFrame(frame) && button->initContent());
}

bool ButtonWithStar::initContent() {
    givePlaceholderSize(this);
    // The order matters, as contentInit takes index 0 for the outline and 1 for the full star. If
    // either frame is missing the list is shorter than two, and contentInit leaves the star
    // pictures alone.
    for (const char* name : {"star_border.png", "star.png"})
        if (engine::SpriteFrame* frame = sheetFrame(name)) starFrames.pushBack(frame);
    for (int i = 0; i < 3; ++i) {
        starSprites.pushBack(engine::Sprite::create());
        starBases.pushBack(engine::Sprite::create());
    }
    // A tenth of the short side, as on a window held across.
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    // On a 1280 x 720 window the font size is 72.
    label = engine::Label::createWithTTF("", kNumberFont, std::min(win.width, win.height) / 10);
    if (label) {
        label->setTextColor(kNumberColour);
        label->retain();
    }
    lock = sheetSprite("lock.png");
    // Until contentInit makes the padlock a child, no parent holds it; this reference keeps it
    // alive and the destructor gives it back.
    lock->retain();
    return true;
}

// The limit is the maxStar of this moment, so set the maximum first: with 3, a 5 becomes 3 and a
// -1 becomes 0. Only the count is stored; the pictures change at the next contentInit.
void ButtonWithStar::setStar(int n) { star = std::clamp(n, 0, maxStar); }

void ButtonWithStar::setLabel(const std::string& text) {
    if (label) label->setString(text);
}

std::string ButtonWithStar::getLabel() const { return label ? label->getString() : std::string(); }

void ButtonWithStar::contentInit() {
    const engine::Vec2 p = getPosition();
    const engine::Size box = getBoundingBox().size;
    const bool haveFrames = starFrames.size() == 2;
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* s = starSprites[std::size_t(i)];
        // With two stars earned, indexes 0 and 1 show the full star and index 2 the outline.
        if (haveFrames) s->setSpriteFrame(starFrames[i < star ? 1 : 0]);
        givePlaceholderSize(s);
        // The picture must be set before this, since the scale divides by its width. For a button
        // 300 wide each star comes out 90 wide, with centres 100 apart.
        s->setScale(0.3f * box.width / s->getContentSize().width);
        s->setPosition(p.x + float(i - 1) * box.width / 3, p.y - box.height / 3);

        engine::Sprite* base = starBases[std::size_t(i)];
        if (engine::SpriteFrame* frame = sheetFrame("starBase.png")) base->setSpriteFrame(frame);
        givePlaceholderSize(base);
        base->setScale(0.3f * box.width / base->getContentSize().height);
        base->setPosition(s->getPosition());
    }
    if (label) label->setPosition(p.x, p.y + box.height / 6);

    // Locked: a padlock over the number's upper right, drawn as part of the
    // button itself (in its own picture's units).
    const engine::Size face = getContentSize();
    // Scale 0 hides the padlock on an open level. The disabled flag is read only here, so after
    // setDisable the padlock changes at the next contentInit.
    lock->setScale(disabled ? 0.32f * face.width / lock->getContentSize().width : 0);
    lock->setPosition(face.width * 0.77f, face.height * 0.77f);
    if (!isChild(lock)) addChild(lock, 1);
}

void ButtonWithStar::putContent(engine::Node* layer) {
    // The z-order is read once; a later change to the button's own does not reach pieces already
    // added.
    const int z = getLocalZOrder();
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* s = starSprites[std::size_t(i)];
        engine::Sprite* base = starBases[std::size_t(i)];
        if (!layer->isChild(s)) layer->addChild(s, z + 2);
        if (!layer->isChild(base)) layer->addChild(base, z + 1);
    }
    if (label && !layer->isChild(label)) layer->addChild(label, z + 2);
}

void ButtonWithStar::clearStar() {
    engine::Node* parent = getParent();
    if (!parent) return;
    for (engine::Sprite* s : starSprites)
        if (parent->isChild(s)) parent->removeChild(s, true);
    for (engine::Sprite* base : starBases)
        if (parent->isChild(base)) parent->removeChild(base, true);
    if (label && parent->isChild(label)) parent->removeChild(label, true);
}

void ButtonWithStar::Update(float dt) {
    if (frames.size() == 2) {
        ButtonX::Update(dt);
        return;
    }
    // Buttons made by this class's create calls have an empty frames list, so they take this path
    // and dim.
    const uint8_t opacity = (touching || disabled) ? kDimmedOpacity : 255;
    setOpacity(opacity);
    for (engine::Sprite* s : starSprites) s->setOpacity(opacity);
    for (engine::Sprite* base : starBases) base->setOpacity(opacity);
}

ButtonWithStar::~ButtonWithStar() {
    if (label) label->release();
    if (lock) lock->release();
}

void ButtonWithStar::dumpState(engine::DumpWriter& state) const {
    ButtonX::dumpState(state);
    state.field("star", star);
    state.field("label", getLabel());
}
