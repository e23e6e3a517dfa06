// Reference counting and the per-frame autorelease pool.
#include "engine/Ref.h"

#include <atomic>
#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"

namespace engine {

namespace {
std::atomic<std::size_t> gLiveRefs{0};
}

Ref::Ref() { ++gLiveRefs; }

Ref::~Ref() { --gLiveRefs; }

void Ref::retain() {
    assert(refs_ > 0 && "retain of a released object");
    ++refs_;
}

void Ref::release() {
    if (refs_ == 0) {
        // A double release would free the object twice; stop loudly instead.
        logFormat(LogCategory::Engine, "engine: release of an object that was already released");
        std::abort();
    }
    if (--refs_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

std::size_t Ref::liveCount() { return gLiveRefs.load(); }

AutoreleasePool& AutoreleasePool::current() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) {
    if (object) objects_.push_back(object);
}

void AutoreleasePool::drain() {
    // Releasing may destroy objects whose destructors autorelease others; those
    // land in the pool again and are released in the same drain.
    std::size_t i = 0;
    while (i < objects_.size()) {
        Ref* object = objects_[i++];
        object->release();
    }
    objects_.clear();  // keeps its capacity: no allocation in later frames
}

bool AutoreleasePool::contains(const Ref* object) const {
    for (const Ref* o : objects_)
        if (o == object) return true;
    return false;
}

}  // namespace engine
