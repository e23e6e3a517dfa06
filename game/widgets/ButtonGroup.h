#pragma once
// The push buttons of one screen and what each does. While a touch begins or
// moves, every button that is not disabled takes the pressed look (with its
// click) when the finger is on it and gives it up (with the release click)
// when the finger leaves it; when the touch ends, the button still pressed
// runs its action. Screens fill a group and forward their touches to it, so
// none of them writes the loop again.
#include <functional>
#include <vector>

#include "engine/Input.h"

class ButtonX;

class ButtonGroup {
public:
    using Action = std::function<void()>;
    // Whether the button clicks back up before its action runs (most do) or
    // leaves that to the action.
    enum class Release { Click, Silent };

    // Buttons are asked in the order they are added. The group keeps plain
    // pointers: the buttons are children of the screen's layer.
    void add(ButtonX* button, Action action = {}, Release release = Release::Click);
    void clear() { entries.clear(); }

    // The press feedback for a touch that begins or moves.
    void press(const engine::Touch& touch) const;
    // The first pressed button clicks back up and runs its action; false when
    // no button was pressed.
    bool release() const;
    // Every button shows the look of its state (called once a frame).
    void update(float dt) const;

private:
    struct Entry {
        ButtonX* button;
        Action action;
        Release release;
    };
    std::vector<Entry> entries;
};
