/*
 * Lays out the pause overlay and turns touches and keys into its three actions and two volume
 * changes. init places everything by measuring from the sign's bars, and dataInit then supplies
 * the paused level, so it must follow create. A touch goes both to the button group, which holds
 * the action for each button, and to the sliders, which change the volume during the drag and mark
 * it for saving at the lift. Resuming wakes the game layer and removes this one, while a restart
 * opens the level anew and then charges a life.
 */
#include "screens/PauseScreen.h"

#include <iterator>
#include <new>

#include "ads/AdKit.h"
#include "common/Fonts.h"
#include "common/NodeBox.h"
#include "common/SheetPictures.h"
#include "engine/Director.h"
#include "engine/EventLog.h"
#include "engine/Utils.h"
#include "flow/LevelLauncher.h"
#include "flow/ScreenFlow.h"
#include "layout/WindowShape.h"
#include "rules/GameModes.h"
#include "screens/ScreenDepths.h"
#include "screens/ScreenPieces.h"
#include "screens/StartScreen.h"
#include "state/Database.h"
#include "widgets/ButtonX.h"
#include "widgets/SheetButton.h"

namespace {

constexpr const char* kTitleFont = fonts::kTitle;
constexpr const char* kFont = fonts::kMarker;
constexpr engine::Color kCaptionColour(128, 30, 0);
constexpr engine::Color kShadowGrey(166, 166, 166, 255);
// The keys of the board, written on the sign beside the buttons: drawing and
// pausing on the left, the paying commands on the right.
constexpr const char* kKeysLeft[] = {"Arrows: draw", "Space/P: pause"};
constexpr const char* kKeysRight[] = {"Ctrl+Z: undo", "Ctrl+Y: redo", "Ctrl+R: reset"};
constexpr engine::Color kKeyColour(255, 244, 220);

}  // namespace

// A failed allocation gives null, and the && then skips init, so finishCreate receives null and
// false rather than a call on a null layer.
PauseScreen* PauseScreen::create() {
    auto* layer = new (std::nothrow) PauseScreen();
    return engine::finishCreate(layer, layer && layer->init());
}

PauseScreen::~PauseScreen() = default;

// Needs the buttons that init made, so it cannot run before create has succeeded. The daily flag
// is not kept: the zero scale set here is what bars a restart afterwards.
void PauseScreen::dataInit(const std::string& folder, int levelNumber, bool daily) {
    mapFolder = folder;
    level = levelNumber;
    if (!daily) return;
    // No size, so no touch can find it.
    buttonRestart->setScale(0);
    // The label stays null when its font could not be loaded, whereas the button was already used
    // without a check in init.
    if (labelRestart) labelRestart->setVisible(false);
}

bool PauseScreen::init() {
    if (!initScreen()) return false;
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    const float cx = win.width / 2;
    addBackground(this);
    const HangingSign sign = addHangingSign(this, {.bars = depth::pause::kSignBars,
                                                   .sides = depth::pause::kSignSides,
                                                   .ties = depth::pause::kSignTies,
                                                   .base = depth::pause::kSignBacking});

    // Nine rows between the bars: the title, three buttons, two sliders with their captions.
    const float innerHeight = sign.top->getPositionY() - sign.bottom->getPositionY() - boxHeight(sign.top) / 2 -
                              boxHeight(sign.bottom) / 2;
    // One row's height, the unit for all that follows. With 900 between the bars u is 100: y0 lies
    // 250 below the top bar, the title 100 below it, and the last slider, at y0 - 6u, 850 below
    // it, half a row above the bottom bar.
    const float u = innerHeight / 9;
    const float y0 = sign.top->getPositionY() - boxHeight(sign.top) / 2 - 2.5f * u;

    if (engine::Label* title = engine::Label::createWithTTF("PAUSE", kTitleFont, layout::WindowShape{win.width, win.height}.shortSide() / 8)) {
        title->enableShadow(kShadowGrey, engine::Size(2, -2), 0);
        title->setPosition(cx, y0 + 1.5f * u);
        addChild(title, depth::pause::kContent);
    }

    // Each row holds the addresses of the members it fills, so the loop can store the button and
    // label it makes. dataInit, addKeyList and the button actions depend on those members.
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
        // Nine tenths of a row high, which leaves a tenth of a row between neighbouring buttons.
        ButtonX* button = sheetButton("button.png", "button_.png", 0, 0.9f * u);
        button->setPosition(cx, row.y);
        addChild(button, depth::pause::kContent);
        *row.button = button;
        if (engine::Label* label = engine::Label::createWithTTF(row.caption, kFont, u / 2.5f)) {
            label->setTextColor(kCaptionColour);
            label->setPosition(cx, row.y);
            addChild(label, depth::pause::kContent);
            *row.label = label;
        }
    }
    // A phone has no keys to list: the list shows once the player has used a keyboard.
    if (engine::Director::getInstance().keyboardUsed()) addKeyList(sign, y0, u);
    // The actions can only be attached here, after the loop above has filled the three button
    // pointers.
    buttons.add(buttonResume, [this] { resumeGame(); }, ButtonGroup::Release::Silent);
    buttons.add(buttonRestart, [this] { restartLevel(); }, ButtonGroup::Release::Silent);
    // Exit leaves at once, without a transition, and costs nothing.
    buttons.add(buttonExit, [] { StartScreen::show(); }, ButtonGroup::Release::Silent);

    Database& record = Database::getInstance();
    // Each caption takes the row above its slider: 3u and 5u below y0 for the captions, 4u and 6u
    // for the sliders.
    for (const auto& [caption, y] : {std::pair{"Music: ", y0 - 3 * u}, std::pair{"Sound: ", y0 - 5 * u}}) {
        if (engine::Label* label = engine::Label::createWithTTF(caption, kFont, u / 2)) {
            label->setPosition(cx, y);
            addChild(label, depth::pause::kContent);
        }
    }
    musicBar = std::make_unique<VolumeSlider>(this, engine::Vec2(cx, y0 - 4 * u), 0.9f * u, record.getMusicVol());
    soundBar = std::make_unique<VolumeSlider>(this, engine::Vec2(cx, y0 - 6 * u), 0.9f * u, record.getSoundFXVol());

    setAnalyticsScreenName("Pause");
    return true;
}

// Measures the gaps from the Resume button's box, so init calls it only after the button has its
// size and position.
void PauseScreen::addKeyList(const HangingSign& sign, float y0, float u) {
    // Between the sign's side bars and the buttons, level with the button
    // rows (y0 to y0 - 2u); each line shrinks, if need be, to fit its gap.
    const engine::Rect buttonBox = buttonResume->getBoundingBox();
    const engine::Rect leftBar = sign.left->getBoundingBox();
    const engine::Rect rightBar = sign.right->getBoundingBox();
    const struct {
        const char* const* lines;
        std::size_t count;
        float from, to;  // the gap's left and right edges
    } columns[] = {
        {kKeysLeft, std::size(kKeysLeft), leftBar.maxX(), buttonBox.minX()},
        {kKeysRight, std::size(kKeysRight), buttonBox.maxX(), rightBar.minX()},
    };
    for (const auto& column : columns) {
        // A tenth of the gap stays free, split between the two ends of the longest line.
        const float room = (column.to - column.from) * 0.9f;
        // The lines stand one row apart, centred on the middle button row.
        const float top = y0 - u + (float(column.count) - 1) / 2 * u;
        // Two lines stand at y0 - 0.5u and y0 - 1.5u; three stand at y0, y0 - u and y0 - 2u, level
        // with the three buttons.
        for (std::size_t i = 0; i < column.count; ++i) {
            engine::Label* line = engine::Label::createWithTTF(column.lines[i], kFont, u / 2.8f);
            if (!line) continue;
            line->setTextColor(kKeyColour);
            const float width = line->getContentSize().width;
            // Lines are only ever made smaller, so short ones keep the common font size. The
            // second test keeps a zero width out of the division.
            if (width > room && width > 0) line->setScale(room / width);
            line->setPosition((column.from + column.to) / 2, top - float(i) * u);
            addChild(line, depth::pause::kContent);
        }
    }
}

// --- touches -----------------------------------------------------------------------------------

void PauseScreen::ButtonTouch(const engine::Touch& touch) { buttons.press(touch); }

// The sliders are tested on every began and moved event, so a finger that slides onto a bar starts
// to move it. The flags remember which volume changed until saveDraggedVolumes reads them.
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
    // Saving comes before the buttons are released, because their actions remove this overlay or
    // open another screen.
    saveDraggedVolumes();
    buttons.release();
}

// Takes the value back from the record, not from the slider, so it relies on BarTouch having
// passed the volume there first. Clearing the flags means that a later tap on a button writes no
// volume.
void PauseScreen::saveDraggedVolumes() {
    Database& record = Database::getInstance();
    if (musicDragged) record.setMusicVol(record.getMusicVol());
    if (soundDragged) record.setSoundFXVol(record.getSoundFXVol());
    musicDragged = soundDragged = false;
}

// The life is charged only once openLevel reports success, so a level that fails to open costs
// nothing. With one life left the restart goes ahead and leaves none; with none the player gets
// the message and the overlay stays.
void PauseScreen::restartLevel() {
    Database& record = Database::getInstance();
    if (record.getLife() < 1) {
        engine::messageBox("Not enought life to restart. Try to resume and reset the game, please.", "Info");
    } else if (openLevel(modeForFolder(mapFolder), level, engine::TransitionKind::PageTurnForward, 0.5f, true)) {
        record.setLife(record.getLife() - 1);
    }
    // Reached after a refusal as well as after a restart, so this layer has to outlive the call to
    // openLevel.
    buttonRestart->setTouch(false, true);
}

// The game layer is resumed first and the removal comes last, since no member should be used once
// this layer has been taken away.
void PauseScreen::resumeGame() {
    resumeScreen(ChildName::kGaming);
    removeOverlay(this);
}

void PauseScreen::onKeyReleased(int keyCode) {
    // The back key, and the keys that paused the game, play on.
    if (keyCode == engine::KEY_BACK || keyCode == engine::KEY_SPACE || keyCode == engine::KEY_P) resumeGame();
}

void PauseScreen::Update(float dt) { buttons.update(dt); }

// The fields are gathered in a writer of their own, so they appear as one nested object under
// "state".
void PauseScreen::dumpFields(engine::DumpWriter& out) const {
    engine::DumpWriter state;
    state.field("mapFolder", mapFolder);
    state.field("level", level);
    out.fieldJson("state", state.str());
}
