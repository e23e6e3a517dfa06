#pragma once
// The scene graph's node: transform, children, actions, schedules, input
// listeners and the pause state of its subtree.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Action;
class Renderer;
class TouchListener;
class KeyListener;
class DumpWriter;

class Node : public Ref {
public:
    static Node* create();
    virtual bool init() { return true; }

    // --- transform -------------------------------------------------------
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 getAnchorPoint() const { return anchor_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float degrees) { rotation_ = degrees; }  // clockwise, as on screen
    float getRotation() const { return rotation_; }
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setOpacity(uint8_t o) { opacity_ = o; }  // 0..255, multiplies down the tree
    uint8_t getOpacity() const { return opacity_; }
    void setColor(Color tint) { tint_ = tint; }   // rgb tint, alpha ignored
    Color getColor() const { return tint_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }
    Size getContentSize() const { return contentSize_; }

    // Content rectangle after scale and rotation, in the parent's coordinates.
    Rect getBoundingBox() const;
    // Transform from this node's local space to its parent's / to the scene.
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 localPoint) const;

    // --- children --------------------------------------------------------
    // Equal z draws in order of addition (later above).
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, const std::string& name);
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return children_; }  // sorted for drawing
    std::size_t getChildrenCount() const { return children_.size(); }
    bool isChild(const Node* node) const;  // a direct child of this node
    // Removal stops the child's actions; with cleanup also its schedules and listeners.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* getParent() const { return parent_; }
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return z_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    // Whether the node is part of the running scene's tree.
    bool isRunning() const { return running_; }

    // --- actions ---------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    std::size_t getNumberOfRunningActions() const;

    // --- scheduling --------------------------------------------------------
    // update(dt) once per frame after input, in the order nodes were scheduled.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }
    // An extra per-frame callback under a key (several per node allowed).
    void schedule(const std::string& key, std::function<void(float)> callback);
    void unschedule(const std::string& key);
    void unscheduleAll();

    // --- input -----------------------------------------------------------
    // The node keeps the listener; it receives events while the node runs and is
    // not paused. New touches skip invisible subtrees; key releases do not.
    void addTouchListener(TouchListener* listener);
    void addKeyListener(KeyListener* listener);
    void removeAllListeners();
    const std::vector<TouchListener*>& touchListeners() const { return touchListeners_; }
    const std::vector<KeyListener*>& keyListeners() const { return keyListeners_; }

    // --- pause ------------------------------------------------------------
    // Pausing stops, for this node and all its descendants, updates, schedules,
    // actions and input, until resume(). Nothing is lost.
    void pause();
    void resume();
    bool isPaused() const { return pausedSelf_; }
    bool isEffectivelyPaused() const;  // this node or an ancestor is paused

    // --- drawing / harness ----------------------------------------------------
    // Draws this node and its subtree: children with negative z first, then the
    // node itself, then the other children. Invisible subtrees are skipped.
    void visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity);
    // Draws the node's own content; `toWorld` maps its local space to the scene.
    // `parentOpacity` is what the ancestors leave (255 = opaque); see displayedOpacity.
    virtual void draw(Renderer& renderer, const Affine& toWorld, uint8_t parentOpacity);
    // This node's opacity times its ancestors'; the colour to draw with (tint + that opacity).
    uint8_t displayedOpacity(uint8_t parentOpacity) const;
    Color displayedColor(uint8_t parentOpacity) const;
    // Class name for the dump ("Node", "Sprite", "GamingArcade", ...).
    virtual std::string typeName() const { return "Node"; }
    // Extra fields of the dump: sprites add "frame", labels "text"; game classes
    // add their "state" object.
    virtual void dumpFields(DumpWriter& out) const { (void)out; }

    // Called by the engine when the node enters / leaves the running scene;
    // overrides must call these base versions.
    virtual void onEnter();
    virtual void onExit();

    ~Node() override;

protected:
    Node();

    Vec2 position_;
    Vec2 anchor_{0, 0};
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    bool visible_ = true, flipX_ = false, flipY_ = false;
    uint8_t opacity_ = 255;
    Color tint_ = Color::white();
    Size contentSize_;

private:
    friend class Scheduler;
    friend class ActionManager;
    void insertChildSorted(Node* child);
    void detachChild(std::size_t index, bool cleanup);
    void stopActionsOfSubtree();
    void cleanupSubtree();

    Node* parent_ = nullptr;
    std::vector<Node*> children_;  // retained, sorted by (z, arrival)
    int z_ = 0;
    uint64_t arrival_ = 0;  // tie-break among equal z: later additions draw above
    std::string name_;
    bool running_ = false;
    bool pausedSelf_ = false;
    // cos and sin of the last rotation seen: most nodes never turn, and those
    // that do rarely change angle every frame.
    mutable float trigRotation_ = 0, trigCos_ = 1, trigSin_ = 0;
    unsigned scheduleCount_ = 0;  // entries in the scheduler (skips scans when 0)
    unsigned actionCount_ = 0;    // running actions
    std::vector<TouchListener*> touchListeners_;  // retained
    std::vector<KeyListener*> keyListeners_;      // retained
};

}  // namespace engine
