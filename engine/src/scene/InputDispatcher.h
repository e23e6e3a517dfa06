#pragma once
// Delivers touches and key releases to the listeners of the running scene.
//
// One touch at a time. When it begins, the listeners are asked from the top of
// the drawing order down; every listener whose began answers true claims the
// touch, and a claiming listener that swallows stops the asking. Moved and
// ended go to the claimers. Paused subtrees get nothing; invisible subtrees
// get no new touches. Keys go to every listener, top first, down to the first
// one that swallows keys.
#include <vector>

#include "engine/Input.h"
#include "engine/Ref.h"

namespace engine {

class Node;

class InputDispatcher {
public:
    ~InputDispatcher();
    // True when a claiming listener swallowed the touch.
    bool touchDown(Node* root, Vec2 location);
    void touchMove(Vec2 location);
    void touchUp(Vec2 location);
    // Tells the claimers the touch is gone (scene change) and forgets it.
    void cancelTouch();
    bool hasActiveTouch() const { return active_; }
    // True when a listener that swallows keys received it.
    bool keyReleased(Node* root, int keyCode);

private:
    void collectTouch(Node* node);
    void collectKeys(Node* node);
    void releaseClaimers();

    // Scratch lists kept between events so a touch allocates nothing once warm.
    // They hold their listeners: a handler may remove nodes, and so listeners,
    // while the others are still to be asked.
    std::vector<RefPtr<TouchListener>> touchOrder_;  // bottom of the drawing order first
    std::vector<RefPtr<KeyListener>> keyOrder_;
    std::vector<RefPtr<TouchListener>> claimers_;    // while the touch lasts
    Touch touch_;
    bool active_ = false;
};

}  // namespace engine
