#include "board/ButtonColumn.h"

#include <initializer_list>
#include <iterator>

#include "board/BoardDepths.h"
#include "common/NodeBox.h"
#include "common/PictureHelpers.h"
#include "common/SheetPictures.h"
#include "common/TextHelpers.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "layout/WindowShape.h"
#include "rules/BoardLayout.h"
#include "rules/ScoreRules.h"
#include "state/Database.h"
#include "widgets/ButtonX.h"
#include "widgets/CounterBox.h"
#include "widgets/SheetButton.h"
#include "widgets/SoundToggle.h"

void ButtonColumn::build(engine::Node* layer, const board::ButtonPlaces& places, const board::BoardLayout& board,
                         Actions actions) {
    // The paying buttons are greyed while they cannot act; Menu and pause never are.
    const struct {
        ButtonX** button;
        const char* normal;
        const char* touched;
        const char* disabled;
    } buttons[] = {
        {&undoButton, "Undo_Normal.png", "Undo_Touched.png", "Undo_Disabled.png"},
        {&resetButton, "Reset_Normal.png", "Reset_Touched.png", "Reset_Disabled.png"},
        {&redoButton, "Redo_Normal.png", "Redo_Touched.png", "Redo_Disabled.png"},
        {&hintButton, "Hint_Normal.png", "Hint_Touched.png", "Hint_Disabled.png"},
        {&menuButton, "Menu_Normal.png", "Menu_Touched.png", nullptr},
        {&pauseButton, "freeze.png", "freeze_.png", nullptr},
    };
    static_assert(std::size(buttons) == board::kBoardButtonCount);
    for (std::size_t i = 0; i < board::kBoardButtonCount; ++i) {
        ButtonX* button = sheetButton(buttons[i].normal, buttons[i].touched, places.side, places.side);
        if (buttons[i].disabled) button->setDisabledLook(sheetFrame(buttons[i].disabled));
        button->setPosition(places.centres[i]);
        layer->addChild(button, depth::kButtons);
        *buttons[i].button = button;
    }
    // Asked in this order while a touch moves; only one can be under the finger.
    columnButtons.add(undoButton, std::move(actions.undo));
    columnButtons.add(redoButton, std::move(actions.redo));
    columnButtons.add(resetButton, std::move(actions.reset));
    columnButtons.add(hintButton, std::move(actions.hint));
    columnButtons.add(menuButton, std::move(actions.menu));
    columnButtons.add(pauseButton, std::move(actions.pause));

    // The sound toggle rides on the right end of the top bar; touched means music off.
    // As wide as 0.8 of a full bar on a window held across, also over a
    // narrower board or the thinner bars of a 9 x 9 one.
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    const layout::WindowShape window{win.width, win.height};
    soundButton = makeSoundToggle(window.shortSide() * board::kRiderHeightShare);
    const engine::Size toggle = soundButton->getBoundingBox().size;
    if (board.ridersBesideFrame) {
        // Where the bar is too near the top edge: right of the frame's top right corner.
        const float margin = window.shortSide() * board::kRiderMarginShare;
        soundButton->setPosition(board.topBar.x + board.frameWidth / 2 + margin + toggle.width / 2,
                                 win.height - margin - toggle.height / 2);
    } else {
        // Where the frame fills the width (held upright) the end of the bar is
        // the window's edge: the toggle moves in just far enough to be whole,
        // a margin from the edge.
        soundButton->setPosition(layout::keepInside({board.topBar.x + board.frameWidth / 2, board.topBar.y}, toggle,
                                                    window, window.shortSide() * board::kRiderMarginShare));
    }
    layer->addChild(soundButton, depth::kFrameTop, "sound");
}

void ButtonColumn::buildStarCounter(engine::Node* layer, float shortSide, const board::BoardLayout& board) {
    // A dark box at the left end of the top bar, in front of the bar's ties.
    CounterLook look;
    look.iconHeight = shortSide / 10;
    look.boxHeight = shortSide * 0.08f;
    look.boxTint = engine::Color::black();
    look.iconDepth = depth::kStarIcon;
    look.boxDepth = depth::kFrameTop;
    look.numberDepth = depth::kStarCount;
    const float barLeft = board.topBar.x - board.frameWidth / 2;
    const auto iconAt = [&](engine::Size star) { return engine::Vec2{barLeft + star.width, board.topBar.y}; };
    const CounterPieces counter = addCounter(layer, look, iconAt, integer2string(Database::getInstance().getMoney()));
    starLabel = counter.number;
    starIcon = counter.icon;
    starBorder = counter.box;
    if (!board.ridersBesideFrame) return;
    // Where the bar is too near the top edge: left of the frame's top left
    // corner, the box's right end and the star's top a margin from the frame
    // and from the window's top edge.
    const float margin = shortSide * board::kRiderMarginShare;
    const float windowHeight = engine::Director::getInstance().getWindowSize().height;
    const engine::Rect box = counter.box->getBoundingBox();
    const engine::Rect star = counter.icon->getBoundingBox();
    const engine::Vec2 shift{barLeft - margin - box.maxX(), windowHeight - margin - star.maxY()};
    for (engine::Node* piece : std::initializer_list<engine::Node*>{counter.icon, counter.box, counter.number})
        if (piece) piece->setPosition(piece->getPositionX() + shift.x, piece->getPositionY() + shift.y);
}

std::vector<engine::Rect> ButtonColumn::boxes() const {
    std::vector<engine::Rect> all;
    for (const engine::Node* control : std::initializer_list<const engine::Node*>{
             undoButton, resetButton, redoButton, hintButton, menuButton, pauseButton, soundButton, starIcon, starBorder})
        if (control) all.push_back(control->getBoundingBox());
    return all;
}

void ButtonColumn::press(const engine::Touch& touch) const {
    columnButtons.press(touch);
}

void ButtonColumn::release(const engine::Touch& touch) {
    if (switchMusicIfLiftedOn(soundButton, touch)) return;
    columnButtons.release();
}

void ButtonColumn::update(float dt) {
    columnButtons.update(dt);
    if (soundButton) soundButton->Update(dt);
}

bool ButtonColumn::commandPossible(bool (PathModel::*possible)() const, const PathModel& path, int stars) {
    return stars > 0 && (path.*possible)();
}

void ButtonColumn::enablePaying(const PathModel& path, int stars, bool hintPossible) {
    const auto want = [](ButtonX* button, bool enabled) {
        if (button && button->isDisable() == enabled) button->setDisable(!enabled);
    };
    want(resetButton, commandPossible(&PathModel::canReset, path, stars));
    want(redoButton, commandPossible(&PathModel::canRedo, path, stars));
    want(undoButton, commandPossible(&PathModel::canUndo, path, stars));
    want(hintButton, hintPossible);
}

bool ButtonColumn::payStars(int cost) {
    Database& record = Database::getInstance();
    board::StarBalance balance{record.getMoneyReal(), record.getMoneyActive()};
    if (!board::payStars(balance, cost)) return false;
    record.setMoneyReal(balance.real);
    record.setMoneyActive(balance.active);
    if (starLabel) starLabel->setString(integer2string(balance.total()));
    return true;
}
