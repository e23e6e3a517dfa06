/*
 * Passes touches and frames to a set of buttons: press marks those under the finger, release runs
 * the action of the first one marked.
 */
#include "widgets/ButtonGroup.h"

#include "common/PictureHelpers.h"
#include "widgets/ButtonX.h"

void ButtonGroup::add(ButtonX* button, Action action, Release release) {
    if (button) entries.push_back({button, std::move(action), release});
}

void ButtonGroup::press(const engine::Touch& touch) const {
    for (const Entry& e : entries) {
        if (e.button->isDisable()) continue;
        const bool inside = isTouched(touch, e.button);
        // Calls setTouch only where the button's state disagrees with the finger's position, not
        // on every move.
        if (inside && !e.button->isTouching())
            e.button->setTouch(true, true);
        else if (!inside && e.button->isTouching())
            e.button->setTouch(false, true);
    }
}

bool ButtonGroup::release() const {
    for (const Entry& e : entries) {
        if (!e.button->isTouching()) continue;
        if (e.release == Release::Click) e.button->setTouch(false, true);
        // The action may leave the screen; copy it so it outlives a group that goes with it.
        const Action action = e.action;
        if (action) action();
        // One release runs one action at most: the first touched button in adding order ends the
        // search.
        return true;
    }
    return false;
}

void ButtonGroup::update(float dt) const {
    for (const Entry& e : entries) e.button->Update(dt);
}
