// Move, wait, call, sequence and repeat-for-ever actions.
#include "engine/Action.h"

#include <algorithm>
#include <new>

#include "engine/Node.h"

namespace engine {

namespace {
// Float frame times do not add up exactly (six steps of 1/60 s fall short of
// 0.1 s by a rounding error); an action this close to its end is finished.
constexpr float kEndTolerance = 1e-5f;
}

// --- IntervalAction ----------------------------------------------------------

bool IntervalAction::initWithDuration(float d) {
    duration_ = std::max(0.0f, d);
    return true;
}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

void IntervalAction::step(float dt) {
    if (done_) return;
    elapsed_ += std::max(0.0f, dt);
    if (elapsed_ + kEndTolerance >= duration_) {
        done_ = true;
        update(1.0f);
    } else {
        update(elapsed_ / duration_);
    }
}

bool IntervalAction::isDone() const { return done_; }

float IntervalAction::overshoot() const { return done_ ? std::max(0.0f, elapsed_ - duration_) : 0.0f; }

// --- MoveTo --------------------------------------------------------------------

MoveTo* MoveTo::create(float duration, Vec2 position) {
    auto* a = new (std::nothrow) MoveTo();
    if (a) {
        a->initWithDuration(duration);
        a->end_ = position;
    }
    return finishCreate(a, a != nullptr);
}

void MoveTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    if (!target_) return;
    // t == 1 sets the end point itself, so positions can be compared exactly.
    if (t >= 1.0f)
        target_->setPosition(end_);
    else
        target_->setPosition(start_ + (end_ - start_) * t);
}

Action* MoveTo::clone() const { return MoveTo::create(duration_, end_); }

// --- DelayTime -------------------------------------------------------------------

DelayTime* DelayTime::create(float duration) {
    auto* a = new (std::nothrow) DelayTime();
    if (a) a->initWithDuration(duration);
    return finishCreate(a, a != nullptr);
}

Action* DelayTime::clone() const { return DelayTime::create(duration_); }

// --- CallFunc ---------------------------------------------------------------------

CallFunc* CallFunc::create(std::function<void()> fn) {
    auto* a = new (std::nothrow) CallFunc();
    if (a) {
        a->initWithDuration(0);
        a->fn_ = std::move(fn);
    }
    return finishCreate(a, a != nullptr);
}

void CallFunc::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    called_ = false;
}

void CallFunc::update(float t) {
    if (t >= 1.0f && !called_) {
        called_ = true;
        if (fn_) fn_();
    }
}

Action* CallFunc::clone() const { return CallFunc::create(fn_); }

// --- Sequence -----------------------------------------------------------------------

Sequence* Sequence::create(const std::vector<Action*>& actions) {
    auto* s = new (std::nothrow) Sequence();
    if (!s) return nullptr;
    float total = 0;
    bool ok = true;
    for (Action* a : actions) {
        auto* interval = dynamic_cast<IntervalAction*>(a);
        if (!interval) {
            ok = false;  // a never-ending action cannot be followed by anything
            break;
        }
        interval->retain();
        s->actions_.push_back(interval);
        total += interval->getDuration();
    }
    s->initWithDuration(total);
    return finishCreate(s, ok);
}

Sequence::~Sequence() {
    for (IntervalAction* a : actions_) a->release();
}

void Sequence::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    current_ = 0;
    if (!actions_.empty()) actions_[0]->startWithTarget(target);
}

void Sequence::step(float dt) {
    if (current_ >= actions_.size()) {
        done_ = true;
        return;
    }
    Node* target = target_;
    elapsed_ += std::max(0.0f, dt);
    IntervalAction* a = actions_[current_];
    a->step(dt);
    // A called function may stop this sequence (and remove its node); then stop here.
    while (target_ == target && a->isDone()) {
        const float rest = a->overshoot();
        a->stop();
        if (++current_ >= actions_.size()) break;
        a = actions_[current_];
        a->startWithTarget(target);
        a->step(rest);  // the time left over starts the next action
    }
    if (current_ >= actions_.size()) done_ = true;
}

bool Sequence::isDone() const { return current_ >= actions_.size(); }

void Sequence::stop() {
    if (current_ < actions_.size()) actions_[current_]->stop();
    IntervalAction::stop();
}

Action* Sequence::clone() const {
    std::vector<Action*> copies;
    copies.reserve(actions_.size());
    for (IntervalAction* a : actions_) copies.push_back(a->clone());
    return Sequence::create(copies);
}

// --- RepeatForever -------------------------------------------------------------------

RepeatForever* RepeatForever::create(IntervalAction* action) {
    if (!action) return nullptr;
    auto* r = new (std::nothrow) RepeatForever();
    if (r) {
        action->retain();
        r->inner_ = action;
    }
    return finishCreate(r, r != nullptr);
}

RepeatForever::~RepeatForever() {
    if (inner_) inner_->release();
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    Node* target = target_;
    inner_->step(dt);
    // Restart as often as the frame time covers; an empty (zero-length) inner
    // action runs once per frame so that it cannot loop for ever.
    while (target_ == target && target && inner_->isDone()) {
        const float rest = inner_->overshoot();
        inner_->stop();
        inner_->startWithTarget(target);
        if (rest <= 0 || inner_->getDuration() <= 0) break;
        inner_->step(rest);
    }
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

Action* RepeatForever::clone() const {
    return RepeatForever::create(static_cast<IntervalAction*>(inner_->clone()));
}

}  // namespace engine
