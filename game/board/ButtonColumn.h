#pragma once
// The board's controls: the column of Undo, Reset, Redo, hint, Menu and
// pause buttons beside the board, the star counter and the sound toggle on the bar
// above it, and the star a path command costs. The game layer says what each
// button does and when a command may be paid for; this class builds the
// controls, gives the paying buttons their enabled or greyed look, switches
// the music and keeps the star counter in step with the player's record.
#include <functional>
#include <vector>

#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "rules/BoardLayout.h"
#include "rules/PathModel.h"
#include "widgets/ButtonGroup.h"

class ButtonX;

class ButtonColumn {
public:
    // What the column buttons do once the finger lifts on them.
    struct Actions {
        ButtonGroup::Action undo, redo, reset, hint, menu, pause;
    };

    // The six buttons at `places`, and the sound toggle riding on the right
    // end of the board's top bar (or standing right of the frame, where the
    // board's layout says), added to `layer`.
    void build(engine::Node* layer, const board::ButtonPlaces& places, const board::BoardLayout& board, Actions actions);
    // The star, its border and the player's balance at the left end of the
    // board's top bar (or left of the frame), sized against the window's short side.
    void buildStarCounter(engine::Node* layer, float shortSide, const board::BoardLayout& board);
    // The boxes of every control built, for what must stand clear of them.
    std::vector<engine::Rect> boxes() const;

    // The pressed look of the column buttons while a touch begins or moves.
    void press(const engine::Touch& touch) const;
    // The touch has ended: the sound toggle switches the music, or else the
    // column button still pressed acts.
    void release(const engine::Touch& touch);
    // Every control shows the look of its state (once a frame).
    void update(float dt);

    // Whether a paying button may act: the path allows its command
    // (`possible`) and there is a star to pay with.
    static bool commandPossible(bool (PathModel::*possible)() const, const PathModel& path, int stars);
    // Undo, Redo and Reset enabled exactly while they may act, the hint bulb
    // while `hintPossible`; greyed otherwise.
    void enablePaying(const PathModel& path, int stars, bool hintPossible);
    // Takes `cost` stars from the record, the active balance first, and shows
    // the new balance; false, taking none, when there are not enough.
    bool payStars(int cost);

    ButtonX* undo() const { return undoButton; }
    ButtonX* redo() const { return redoButton; }
    ButtonX* reset() const { return resetButton; }
    ButtonX* hint() const { return hintButton; }
    ButtonX* menu() const { return menuButton; }
    ButtonX* pause() const { return pauseButton; }
    ButtonX* sound() const { return soundButton; }
    engine::Label* starCounter() const { return starLabel; }

private:
    ButtonX* undoButton = nullptr;
    ButtonX* redoButton = nullptr;
    ButtonX* resetButton = nullptr;
    ButtonX* hintButton = nullptr;
    ButtonX* menuButton = nullptr;
    ButtonX* pauseButton = nullptr;
    ButtonX* soundButton = nullptr;
    engine::Label* starLabel = nullptr;
    engine::Sprite* starIcon = nullptr;
    engine::Sprite* starBorder = nullptr;
    // The column's six buttons with their actions (the sound toggle acts on its own).
    ButtonGroup columnButtons;
};
