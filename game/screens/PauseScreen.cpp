#include "screens/PauseScreen.h"

#include <new>

#include "ads/AdKit.h"
#include "app/LevelLauncher.h"
#include "app/ScreenFlow.h"
#include "board/GameModes.h"
#include "common/SheetPictures.h"
#include "engine/Director.h"
#include "engine/EventLog.h"
#include "engine/Utils.h"
#include "screens/ScreenPieces.h"
#include "screens/StartScreen.h"
#include "state/Database.h"
#include "widgets/ButtonX.h"

namespace {

constexpr const char* kTitleFont = "fonts/UTM Arruba.ttf";
constexpr const char* kFont = "fonts/Marker Felt.ttf";
constexpr engine::Color kCaptionColour(128, 30, 0);
constexpr engine::Color kShadowGrey(166, 166, 166, 255);

float boxHeight(const engine::Node* n) { return n->getBoundingBox().size.height; }

}  // namespace

PauseScreen* PauseScreen::create() {
    auto* layer = new (std::nothrow) PauseScreen();
    return engine::finishCreate(layer, layer && layer->init());
}

PauseScreen::~PauseScreen() = default;

void PauseScreen::dataInit(const std::string& folder, int levelNumber) {
    mapFolder = folder;
    level = levelNumber;
}

bool PauseScreen::init() {
    if (!initScreen()) return false;
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    const float cx = win.width / 2;
    addBackground(this);
    const HangingSign sign = addHangingSign(this, {.bars = 1000, .sides = 999, .ties = 1001, .base = 1});

    // Nine rows between the bars: the title, three buttons, two sliders with their captions.
    const float innerHeight = sign.top->getPositionY() - sign.bottom->getPositionY() - boxHeight(sign.top) / 2 -
                              boxHeight(sign.bottom) / 2;
    const float u = innerHeight / 9;
    const float y0 = sign.top->getPositionY() - boxHeight(sign.top) / 2 - 2.5f * u;

    if (engine::Label* title = engine::Label::createWithTTF("PAUSE", kTitleFont, win.height / 8)) {
        title->enableShadow(kShadowGrey, engine::Size(2, -2), 0);
        title->setPosition(cx, y0 + 1.5f * u);
        addChild(title, 3);
    }

    const struct {
        ButtonX** button;
        engine::Label** label;
        const char* caption;
        float y;
    } rows[] = {
        {&buttonResume, &labelResume, "Resume", y0},
        {&buttonRestart, &labelRestart, "Restart", y0 - u},
        {&buttonExit, &labelExit, "Exit", y0 - 2 * u},
    };
    for (const auto& row : rows) {
        ButtonX* button =
            ButtonX::createWithSpriteFrame(sheetFrame("button.png"), sheetFrame("button_.png"), 0, 0.9f * u);
        givePlaceholderSize(button);
        button->setPosition(cx, row.y);
        addChild(button, 3);
        *row.button = button;
        if (engine::Label* label = engine::Label::createWithTTF(row.caption, kFont, u / 2.5f)) {
            label->setTextColor(kCaptionColour);
            label->setPosition(cx, row.y);
            addChild(label, 3);
            *row.label = label;
        }
    }
    buttons.add(buttonResume, [this] { resumeGame(); }, ButtonGroup::Release::Silent);
    buttons.add(buttonRestart, [this] { restartLevel(); }, ButtonGroup::Release::Silent);
    // Exit leaves at once, without a transition, and costs nothing.
    buttons.add(buttonExit, [] { StartScreen::show(); }, ButtonGroup::Release::Silent);

    Database& record = Database::getInstance();
    for (const auto& [caption, y] : {std::pair{"Music: ", y0 - 3 * u}, std::pair{"Sound: ", y0 - 5 * u}}) {
        if (engine::Label* label = engine::Label::createWithTTF(caption, kFont, u / 2)) {
            label->setPosition(cx, y);
            addChild(label, 3);
        }
    }
    musicBar = std::make_unique<VolumeSlider>(this, engine::Vec2(cx, y0 - 4 * u), 0.9f * u, record.getMusicVol());
    soundBar = std::make_unique<VolumeSlider>(this, engine::Vec2(cx, y0 - 6 * u), 0.9f * u, record.getSoundFXVol());

    setAnalyticsScreenName("Pause");
    return true;
}

// --- touches -----------------------------------------------------------------------------------

void PauseScreen::ButtonTouch(const engine::Touch& touch) { buttons.press(touch); }

void PauseScreen::BarTouch(const engine::Touch& touch) {
    // Heard at once on every movement; saved when the finger lifts.
    Database& record = Database::getInstance();
    if (musicBar->isTouchedBy(touch)) {
        record.hearMusicVol(musicBar->slideTo(touch.getLocation().x));
        musicDragged = true;
    }
    if (soundBar->isTouchedBy(touch)) {
        record.hearSoundFXVol(soundBar->slideTo(touch.getLocation().x));
        soundDragged = true;
    }
}

bool PauseScreen::onTouchBegan(const engine::Touch& touch) {
    ButtonTouch(touch);
    BarTouch(touch);
    return true;
}

void PauseScreen::onTouchMoved(const engine::Touch& touch) {
    ButtonTouch(touch);
    BarTouch(touch);
}

void PauseScreen::onTouchEnded(const engine::Touch& touch) {
    (void)touch;
    saveDraggedVolumes();
    buttons.release();
}

void PauseScreen::saveDraggedVolumes() {
    Database& record = Database::getInstance();
    if (musicDragged) record.setMusicVol(record.getMusicVol());
    if (soundDragged) record.setSoundFXVol(record.getSoundFXVol());
    musicDragged = soundDragged = false;
}

void PauseScreen::restartLevel() {
    Database& record = Database::getInstance();
    if (record.getLife() < 1) {
        engine::messageBox("Not enought life to restart. Try to resume and reset the game, please.", "Info");
    } else if (openLevel(modeForFolder(mapFolder), level, engine::TransitionKind::PageTurnForward, 0.5f, true)) {
        record.setLife(record.getLife() - 1);
    }
    buttonRestart->setTouch(false, true);
}

void PauseScreen::resumeGame() {
    resumeScreen(ChildName::kGaming);
    removeOverlay(this);
}

void PauseScreen::onKeyReleased(int keyCode) {
    if (keyCode == engine::KEY_BACK) resumeGame();
}

void PauseScreen::Update(float dt) { buttons.update(dt); }

void PauseScreen::dumpFields(engine::DumpWriter& out) const {
    engine::DumpWriter state;
    state.field("mapFolder", mapFolder);
    state.field("level", level);
    out.fieldJson("state", state.str());
}
