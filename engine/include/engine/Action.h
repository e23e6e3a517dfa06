#pragma once
// Actions run on a node, one step per frame after the per-frame callbacks.
#include <functional>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    virtual void startWithTarget(Node* target) { target_ = target; }
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    virtual void stop() { target_ = nullptr; }
    // A fresh copy that can run on another node (for sequences and repeats).
    virtual Action* clone() const = 0;
    Node* getTarget() const { return target_; }

protected:
    Node* target_ = nullptr;
};

// An action with a duration; update(t) receives progress 0..1 and is called
// with exactly 1 at the end. The frame that starts an action already counts:
// a 0.1 s action at 60 frames per second finishes on its sixth step.
class IntervalAction : public Action {
public:
    float getDuration() const { return duration_; }
    float getElapsed() const { return elapsed_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    virtual void update(float t) = 0;
    // Time past the end in the step that finished the action (handed on by sequences).
    float overshoot() const;

protected:
    bool initWithDuration(float d);
    float duration_ = 0, elapsed_ = 0;
    bool done_ = false;
};

// Moves to a point over a duration; ends exactly on the target point.
class MoveTo : public IntervalAction {
public:
    static MoveTo* create(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

private:
    Vec2 start_, end_;
};

// Waits.
class DelayTime : public IntervalAction {
public:
    static DelayTime* create(float duration);
    void update(float) override {}
    Action* clone() const override;
};

// Calls a function once.
class CallFunc : public IntervalAction {
public:
    static CallFunc* create(std::function<void()> fn);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

private:
    std::function<void()> fn_;
    bool called_ = false;
};

// Runs its actions one after another.
class Sequence : public IntervalAction {
public:
    static Sequence* create(const std::vector<Action*>& actions);  // each must be an IntervalAction
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    void update(float) override {}
    void stop() override;
    Action* clone() const override;
    ~Sequence() override;

private:
    std::vector<IntervalAction*> actions_;
    std::size_t current_ = 0;
};

// Repeats an interval action for ever.
class RepeatForever : public Action {
public:
    static RepeatForever* create(IntervalAction* action);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    Action* clone() const override;
    ~RepeatForever() override;

private:
    IntervalAction* inner_ = nullptr;
};

}  // namespace engine
