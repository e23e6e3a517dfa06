// The game layer's controls: what a finger does on the tiles and the column
// buttons, what the keys do, and the paid commands behind the buttons. The
// rest of the layer (building the board, the frame of play, the path
// commands themselves) is in GamingLayer.cpp.
#include "board/GamingLayer.h"

#include "board/CellFinish.h"
#include "board/CellReady.h"
#include "common/PictureHelpers.h"
#include "engine/Director.h"
#include "flow/ScreenFlow.h"
#include "flow/ScreenMakers.h"
#include "rules/ScoreRules.h"
#include "state/Database.h"

// --- buttons ------------------------------------------------------------------------------------

void GamingLayer::ButtonInit(float x) {
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    buttons.build(this, board::buttonPlaces(layout, win.width, win.height, x), layout,
                  // A paying button asks the path when the finger lifts, not how it looked
                  // when pressed: a key may have done its command meanwhile.
                  {[this] { payAndRunIfPossible(&PathModel::canUndo, &GamingLayer::Undo); },
                   [this] { payAndRunIfPossible(&PathModel::canRedo, &GamingLayer::Redo); },
                   [this] { payAndRunIfPossible(&PathModel::canReset, &GamingLayer::Reset); },
                   [this] { showHint(); },
                   [this] {
                       // A level that is over goes to its result, which records it.
                       if (!levelInPlay()) return;
                       pause();
                       // The puzzle of the day came from the main menu and goes back there.
                       if (getDaily())
                           screenMakers().showMainMenu(engine::TransitionKind::TurnOffTiles, 0.3f, false);
                       else
                           screenMakers().showLevelSelection(mapFolder(), ChildName::kSelect,
                                                             engine::TransitionKind::TurnOffTiles, 0.3f);
                   },
                   [this] { openPauseOverlay(); }});
}

void GamingLayer::TouchButtonControl(const engine::Touch& touch) {
    buttons.press(touch);
}

void GamingLayer::payAndRunIfPossible(bool (PathModel::*possible)() const, void (GamingLayer::*command)()) {
    // Asked of the path as it is now, not of the button's look of the last
    // frame: two chords within one frame must not pay for a command that the
    // first one left with nothing to do.
    if (ButtonColumn::commandPossible(possible, path, Database::getInstance().getMoney())) payAndRun(command);
}

void GamingLayer::payAndRun(void (GamingLayer::*command)()) {
    // Once the level is won or lost its path is final: the buttons only click,
    // and no star goes on a command that could not change the result.
    if (levelInPlay() && buttons.payStars(board::kCommandStars)) (this->*command)();
}

bool GamingLayer::hintPossible() const {
    // One hint at a time: a second press while the tile glows would pay for
    // the same answer again.
    return playState == kPlaying && !hint.glowing() && Database::getInstance().getMoney() >= board::kHintStars;
}

void GamingLayer::showHint() {
    // Asked when the finger lifts, of the level and the record as they are
    // now; paid only once the answer is on the board.
    if (!hintPossible()) return;
    if (hint.show(this, levelMap, layout, path.points())) buttons.payStars(board::kHintStars);
}

void GamingLayer::openPauseOverlay() {
    if (!levelInPlay()) return;
    pause();
    addOverlay(screenMakers().pauseOverlay(mapFolder(), level, getDaily() != nullptr), 0);
}

void GamingLayer::onForeground() {
    // Already paused: under the pause overlay, or waiting for an ad.
    if (!isPaused()) openPauseOverlay();
}

// --- touches and keys -------------------------------------------------------------------------------

bool GamingLayer::onTouchBegan(const engine::Touch& touch) {
    if (touchesActive()) {
        TouchCellControl(touch);
        TouchButtonControl(touch);
        TouchParticleControl(touch, this, true);
    }
    return true;
}

void GamingLayer::onTouchMoved(const engine::Touch& touch) {
    if (!touchesActive()) return;
    TouchCellControl(touch);
    TouchButtonControl(touch);
    TouchParticleControl(touch, this, false);
}

void GamingLayer::onTouchEnded(const engine::Touch& touch) {
    stopTouchTrail(this);
    buttons.release(touch);
}

void GamingLayer::onKeyReleased(int keyCode) {
    // The half second between a win or a loss and the result keeps what the player has heard.
    if (!levelInPlay()) return;
    if (keyCode == engine::KEY_BACK) {
        lose(LossReason::GaveUp);
        return;
    }
    // The keyboard plays exactly when a finger could: the arrows draw, the
    // chords are the paying buttons and Space or P the pause button.
    if (!touchesActive()) return;
    switch (keyCode) {
        case engine::KEY_LEFT: stepTowards(board::kLeft); break;
        case engine::KEY_RIGHT: stepTowards(board::kRight); break;
        case engine::KEY_UP: stepTowards(board::kUp); break;
        case engine::KEY_DOWN: stepTowards(board::kDown); break;
        case engine::KEY_CTRL | engine::KEY_Z: payAndRunIfPossible(&PathModel::canUndo, &GamingLayer::Undo); break;
        case engine::KEY_CTRL | engine::KEY_Y: payAndRunIfPossible(&PathModel::canRedo, &GamingLayer::Redo); break;
        case engine::KEY_CTRL | engine::KEY_R: payAndRunIfPossible(&PathModel::canReset, &GamingLayer::Reset); break;
        case engine::KEY_SPACE:
        case engine::KEY_P: openPauseOverlay(); break;
        default: break;
    }
}

void GamingLayer::TouchCellControl(const engine::Touch& touch) {
    if (playState != kPlaying) return;
    for (Cell* tile : boardTiles.tiles())
        if (isTouched(touch, tile)) stepOnto(tile);
}

void GamingLayer::stepTowards(int direction) {
    if (playState != kPlaying || !currentCell) return;
    const board::TileBox head = currentCell->tileBox();
    for (Cell* tile : boardTiles.tiles()) {
        if (board::stepDirection(head, tile->tileBox()) != direction) continue;
        stepOnto(tile);
        return;
    }
}

void GamingLayer::stepOnto(Cell* tile) {
    const bool first = path.empty();
    if (first ? !dynamic_cast<CellReady*>(tile) : !tile->Pass(currentCell)) return;
    path.extend(tile->getPosition());
    currentCell = boardTiles.showPath(path, this);
    if (first) return;
    if (dynamic_cast<CellFinish*>(tile)) playState = kPathComplete;
    afterStep();
}
