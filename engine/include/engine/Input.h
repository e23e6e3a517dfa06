#pragma once
// Touch and key listeners. One touch at a time: the topmost listener (drawing
// order) is asked first; began answers whether it claims the touch; moved and
// ended go to the claimer; a listener that does not swallow lets the touch go
// on to the listeners below.
#include <functional>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Node;

struct Touch {
    Vec2 location;          // design units, y up
    Vec2 startLocation;     // where the touch began
    Vec2 previousLocation;  // the location of the event before this one
    Vec2 getLocation() const { return location; }
    Vec2 getStartLocation() const { return startLocation; }
    Vec2 getPreviousLocation() const { return previousLocation; }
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
    // The node the listener is attached to; null once detached.
    Node* owner() const { return owner_; }

private:
    friend class Node;
    TouchListener() = default;
    bool swallow_ = false;
    Node* owner_ = nullptr;
};

// Key codes as the game sees them. The back key is 6 (Escape and Backspace
// on a keyboard, the back button on a device); letters are their lower-case
// character.
enum KeyCode : int {
    KEY_BACK = 6,
    KEY_SPACE = ' ',
    KEY_P = 'p',
    KEY_R = 'r',
    KEY_Y = 'y',
    KEY_Z = 'z',
    KEY_LEFT = 1001,
    KEY_RIGHT = 1002,
    KEY_UP = 1003,
    KEY_DOWN = 1004,
};
// Added to the code of a key released while Ctrl is held: Ctrl+Z arrives as
// KEY_CTRL | KEY_Z.
inline constexpr int KEY_CTRL = 1 << 16;

class KeyListener : public Ref {
public:
    static KeyListener* create();
    std::function<void(int keyCode)> onKeyReleased;
    // A listener that swallows keys keeps each key it receives from the
    // listeners below it (a full-screen picture above the game takes the back key).
    void setSwallowKeys(bool s) { swallow_ = s; }
    bool isSwallowKeys() const { return swallow_; }
    Node* owner() const { return owner_; }

private:
    friend class Node;
    KeyListener() = default;
    bool swallow_ = false;
    Node* owner_ = nullptr;
};

}  // namespace engine
