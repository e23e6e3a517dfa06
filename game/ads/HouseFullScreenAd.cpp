#include "ads/HouseFullScreenAd.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "ads/AdKit.h"
#include "ads/HouseAdCopy.h"
#include "common/Fonts.h"
#include "common/SheetPictures.h"
#include "engine/Director.h"
#include "engine/EventLog.h"
#include "engine/Input.h"
#include "engine/Sprite.h"
#include "layout/WindowShape.h"
#include "widgets/SheetButton.h"

namespace {

constexpr const char* kHeadlineFont = fonts::kTitle;
constexpr const char* kTaglineFont = fonts::kRounded;
const engine::Color kCandyPink(222, 52, 112);
const engine::Color kChocolate(91, 52, 22);
const engine::Color kCream(255, 244, 220);
const engine::Color kShadow(91, 52, 22, 150);

engine::Label* adLabel(const std::string& text, const char* font, float size, engine::Color colour) {
    engine::Label* label = engine::Label::createWithTTF(text, font, size);
    label->setTextColor(colour);
    return label;
}

}  // namespace

HouseFullScreenAd* HouseFullScreenAd::create(ModeId mode) {
    auto* ad = new (std::nothrow) HouseFullScreenAd();
    return engine::finishCreate(ad, ad && ad->initForMode(mode));
}

bool HouseFullScreenAd::initForMode(ModeId which) {
    mode = which;
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    setContentSize(win);

    // The game's own sky covers the game completely, as a device's ad does.
    engine::Sprite* backdrop = sheetSprite("Background.png");
    backdrop->setScale(layout::coverScale(backdrop->getContentSize(), {win.width, win.height}));
    backdrop->setPosition(win.width / 2, win.height / 2);
    addChild(backdrop, 0, "backdrop");

    addPoster(win);
    addCloseButton(win);

    // Every touch and key is the ad's while it is up.
    auto* touches = engine::TouchListener::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](const engine::Touch& t) {
        buttons.press(t);
        return true;
    };
    touches->onTouchMoved = [this](const engine::Touch& t) { buttons.press(t); };
    touches->onTouchEnded = [this](const engine::Touch&) { buttons.release(); };
    addTouchListener(touches);
    auto* keys = engine::KeyListener::create();
    keys->setSwallowKeys(true);
    keys->onKeyReleased = [this](int code) {
        if (code == engine::KEY_BACK && canClose()) close();
    };
    addKeyListener(keys);

    scheduleUpdate();
    holdGame();
    return true;
}

void HouseFullScreenAd::addPoster(const engine::Size& win) {
    const HouseAdCopy& copy = houseAdCopy(mode);
    // Sizes follow the short side, places the window's height: held upright
    // the poster keeps its size against the width, in the middle.
    const float h = layout::WindowShape{win.width, win.height}.shortSide();
    const float H = win.height;

    engine::Sprite* poster = sheetSprite(copy.poster);
    const engine::Size art = poster->getContentSize();
    // As tall as 0.56 of the window, unless that makes it wider than 0.8 of it.
    const float scale = std::min(0.56f * h / art.height, 0.8f * win.width / art.width);
    poster->setScale(scale);
    poster->setPosition(win.width / 2, 0.47f * H);
    addChild(poster, 1, "poster");
    const engine::Rect box = poster->getBoundingBox();

    engine::Label* headline = adLabel(copy.headline, kHeadlineFont, h / 10, kCandyPink);
    headline->enableShadow(kShadow, engine::Size(0, -h / 160), 0);
    headline->setPosition(win.width / 2, box.maxY() + 0.1f * h);
    addChild(headline, 2, "headline");

    engine::Label* tagline = adLabel(copy.tagline, kTaglineFont, h / 22, kChocolate);
    float below = 0;
    // Too long for a narrow window, it breaks into lines rather than leave
    // it, hanging from where the one line's top was.
    if (const float oneLine = tagline->getContentSize().height; tagline->getContentSize().width > 0.9f * win.width) {
        tagline->setDimensions(0.9f * win.width, 0);
        tagline->setAlignment(engine::TextHAlign::Center, engine::TextVAlign::Top);
        below = (tagline->getContentSize().height - oneLine) / 2;
    }
    tagline->setPosition(win.width / 2, box.minY() - 0.065f * h - below);
    addChild(tagline, 2, "tagline");

    engine::Sprite* tag = sheetSprite("ad_tag.png");
    scaleContentToHeight(tag, 0.06f * h);
    tag->setPosition(box.minX() + tag->getBoundingBox().size.width * 0.8f, box.maxY() - 0.005f * h);
    addChild(tag, 3, "tag");
}

void HouseFullScreenAd::addCloseButton(const engine::Size& win) {
    const float S = layout::WindowShape{win.width, win.height}.shortSide();
    const float side = 0.11f * S;
    const engine::Vec2 corner(win.width - 0.09f * S, win.height - 0.09f * S);

    closeButton = sheetButton("ad_close.png", "ad_close_.png", side, side);
    closeButton->setPosition(corner);
    closeButton->setVisible(false);
    addChild(closeButton, 3, "close");
    buttons.add(closeButton, [this] { close(); });
    // Until it may be used, the button is off: a tap on its place does nothing.
    closeButton->setDisable(true);

    // The seconds left stand on a round plate where the button will be.
    engine::Sprite* plate = sheetSprite("starBase.png");
    scaleContentTo(plate, side * 0.8f, side * 0.8f);
    plate->setPosition(corner);
    addChild(plate, 3, "countdownPlate");
    countdown = adLabel(std::to_string(int(kCloseAfter)), kHeadlineFont, side * 0.45f, kCream);
    countdown->setPosition(corner.x, corner.y + side * 0.04f);
    addChild(countdown, 4, "countdown");
}

void HouseFullScreenAd::update(float dt) {
    if (canClose()) {
        buttons.update(dt);
        return;
    }
    shownFor += dt;
    if (!canClose()) {
        const std::string left = std::to_string(int(std::ceil(kCloseAfter - shownFor)));
        if (countdown->getString() != left) countdown->setString(left);
        return;
    }
    // Time is up: the countdown gives its place to the close button.
    countdown->setVisible(false);
    if (engine::Node* plate = getChildByName("countdownPlate")) plate->setVisible(false);
    closeButton->setVisible(true);
    closeButton->setDisable(false);
}

void HouseFullScreenAd::close() {
    if (closed) return;
    closed = true;
    releaseGame();
    // The node may be running one of its own handlers: it lives to the end of the frame.
    retain();
    autorelease();
    removeFromParent(true);
    notifyAdClosed();
}

void HouseFullScreenAd::onExit() {
    // Taken away some other way (the engine reset at the end of a run): the game is let go too.
    releaseGame();
    Node::onExit();
}

// A device's ad stops the game until it is closed; so does ours, so the
// waiting overlay below does not give up while the player watches.
void HouseFullScreenAd::holdGame() {
    engine::Node* scene = engine::Director::getInstance().getRunningScene();
    if (!scene) return;
    scene->retain();
    scene->pause();
    heldScene = scene;
}

void HouseFullScreenAd::releaseGame() {
    if (!heldScene) return;
    heldScene->resume();
    heldScene->release();
    heldScene = nullptr;
}

void HouseFullScreenAd::dumpFields(engine::DumpWriter& out) const {
    engine::DumpWriter state;
    state.field("mode", gameMode(mode).key);
    state.field("shownFor", double(shownFor));
    state.field("canClose", canClose());
    out.fieldJson("state", state.str());
}
