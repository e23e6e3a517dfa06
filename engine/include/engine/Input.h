#pragma once
// Touch and key listeners. One touch at a time: the topmost listener (drawing
// order) is asked first; began answers whether it claims the touch; moved and
// ended go to the claimer; a listener that does not swallow lets the touch go
// on to the listeners below.
#include <functional>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

struct Touch {
    Vec2 location;       // design units, y up
    Vec2 startLocation;  // where the touch began
    Vec2 getLocation() const { return location; }
};

class TouchListener : public Ref {
public:
    static TouchListener* create();
    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;
    void setSwallowTouches(bool s) { swallow_ = s; }
    bool isSwallowTouches() const { return swallow_; }

private:
    TouchListener() = default;
    bool swallow_ = false;
};

// Key codes as the game sees them.
enum KeyCode : int { KEY_BACK = 6 };

class KeyListener : public Ref {
public:
    static KeyListener* create();
    std::function<void(int keyCode)> onKeyReleased;

private:
    KeyListener() = default;
};

}  // namespace engine
