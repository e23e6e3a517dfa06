#include "screens/LoadingScreen.h"

#include <new>

#include "ads/AdKit.h"
#include "common/Fonts.h"
#include "common/SheetPictures.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/EventLog.h"
#include "flow/ScreenFlow.h"
#include "layout/WindowShape.h"
#include "screens/ScreenPieces.h"
#include "screens/StartScreen.h"
#include "state/Database.h"
#include "tutorial/GuideArcade.h"
#include "screens/ScreenDepths.h"

namespace {

constexpr const char* kTapText = "Tap to play";
constexpr const char* kTapFont = fonts::kRounded;
constexpr float kTapFontSizeAt720 = 50;

float tapFontSize(const engine::Size& win) { return layout::WindowShape{win.width, win.height}.scaled(kTapFontSizeAt720); }
constexpr const char* kPressedSound = "Audio/button_pressed.wav";
constexpr const char* kReleasedSound = "Audio/button_release.wav";

}  // namespace

LoadingScreen* LoadingScreen::create(const OpeningPreload& preload) {
    auto* layer = new (std::nothrow) LoadingScreen();
    if (layer) layer->preload = preload;
    return engine::finishCreate(layer, layer && layer->init());
}

bool LoadingScreen::init() {
    if (!initScreen()) return false;
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    addBackground(this);
    addTitle();

    // The candy ground along the bottom edge, as wide as the window.
    engine::Sprite* ground = sheetSprite("loading.png");
    scaleContentToWidth(ground, win.width);
    ground->setPosition(win.width / 2, ground->getBoundingBox().size.height / 2);
    addChild(ground, depth::title::kGround);

    preloadSounds();
    // With music on this starts it; with music off it keeps the effects silent.
    Database& record = Database::getInstance();
    record.setMusic(record.getMusic());

    tapLabel = engine::Label::createWithTTF(kTapText, kTapFont, tapFontSize(win));
    if (tapLabel) {
        tapLabel->setTextColor(engine::Color::black());
        tapLabel->setPosition(win.width / 2, win.height / 2);
        addChild(tapLabel, depth::title::kTapLabel, "tap");
    }
    setAnalyticsScreenName("Loading");
    return true;
}

void LoadingScreen::warmTapLabel() {
    engine::Label::warmUp(kTapText, kTapFont, tapFontSize(engine::Director::getInstance().getWindowSize()));
}

void LoadingScreen::addTitle() {
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    const float cx = win.width / 2, cy = win.height / 2;

    engine::Sprite* title = sheetSprite("title.png");
    // Held across, half the width and three tenths of the height; held upright
    // the same shape as on a 16:9 window, across most of the width, so the
    // letters are not squeezed.
    const layout::WindowShape shape{win.width, win.height};
    if (shape.upright())
        scaleContentTo(title, 0.8f * win.width, 0.8f * win.width * 0.3f / (0.5f * 16 / 9));
    else
        scaleContentTo(title, win.width / 2, 0.3f * win.height);
    title->setPosition(cx, 10 * cy / 6);
    addChild(title, depth::title::kBoard);

    // Two ropes the title hangs from, each a twentieth of its width, their height as drawn.
    const float ropeWidth = title->getBoundingBox().size.width / 20;
    for (float ropeX : {2.6f * cx / 4, 5.4f * cx / 4}) {
        engine::Sprite* rope = sheetSprite("Rope.png");
        rope->setScaleX(ropeWidth / rope->getContentSize().width);
        const float ropeHeight = rope->getBoundingBox().size.height;
        rope->setPosition(ropeX, 1.05f * title->getPositionY() + ropeHeight / 2.2f);
        addChild(rope, depth::title::kRopes);
    }
}

void LoadingScreen::preloadSounds() {
    engine::Audio& audio = engine::Audio::getInstance();
    for (const char* music : kMusicToPreload) audio.preloadBackgroundMusic(music);
    for (const char* effect : kEffectsToPreload) audio.preloadEffect(effect);
}

uint8_t LoadingScreen::nextBlinkOpacity(uint8_t opacity, float dt) {
    const float next = float(opacity) - 255 * dt;
    return next >= 0 ? uint8_t(next) : uint8_t(255);
}

void LoadingScreen::Update(float dt) {
    if (tapLabel) tapLabel->setOpacity(nextBlinkOpacity(tapLabel->getOpacity(), dt));
    preload.step();
    if (tapped && !preload.isMainSheetPending()) {
        tapped = false;
        goOn();
    }
}

bool LoadingScreen::onTouchBegan(const engine::Touch& touch) {
    (void)touch;
    engine::Audio::getInstance().playEffect(kPressedSound);
    return true;
}

void LoadingScreen::onTouchEnded(const engine::Touch& touch) {
    (void)touch;
    engine::Audio::getInstance().playEffect(kReleasedSound);
    // A page may still be fetching the pictures of what comes next: the
    // player has heard the button, and the title goes on when they are in.
    if (preload.isMainSheetPending()) {
        tapped = true;
        return;
    }
    goOn();
}

void LoadingScreen::goOn() {
    Database& record = Database::getInstance();
    if (record.Exist()) {
        StartScreen::show(engine::TransitionKind::RotateAndZoom, 0.3f);
        return;
    }
    // The very first run opens the tutorial, under "start" like the menu.
    GuideArcade* tutorial = GuideArcade::create();
    // From now on every change of the record reaches the file.
    record.Write();
    showPage(tutorial, ChildName::kStart, engine::TransitionKind::RotateAndZoom, 0.3f);
}

void LoadingScreen::onKeyReleased(int keyCode) {
    if (keyCode == engine::KEY_BACK) quitGame();
}

void LoadingScreen::dumpFields(engine::DumpWriter& out) const {
    engine::DumpWriter state;
    state.field("waitingForPictures", tapped);
    out.fieldJson("state", state.str());
}
