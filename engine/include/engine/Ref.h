#pragma once
// Intrusive reference counting with a per-frame autorelease pool.
//
// T::create() returns an object whose single reference is pending release:
// the pool drops it at the end of the frame unless somebody retained it.
// Parents retain their children, RefList retains its members and RefPtr its
// one object; plain pointers never own.
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();      // deletes the object when the count reaches 0
    Ref* autorelease();  // hands one reference to the current pool
    unsigned referenceCount() const { return refs_; }

    // Number of live Ref objects in the process (tests use it to find leaks).
    static std::size_t liveCount();

protected:
    Ref();

private:
    unsigned refs_ = 1;
};

// Releases every object handed to it once, when drained (end of each frame).
class AutoreleasePool {
public:
    static AutoreleasePool& current();
    void add(Ref* object);
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// The tail of every create(): given a new object and whether its init()
// succeeded, autoreleases and returns it, or deletes it and returns null.
//     static Foo* create() { auto* f = new (std::nothrow) Foo(); return finishCreate(f, f && f->init()); }
template <typename T>
T* finishCreate(T* object, bool initialised) {
    if (!initialised) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// A list that retains its members while they are in it.
template <typename T>
class RefList {
public:
    RefList() = default;
    RefList(const RefList& other) : items_(other.items_) { for (T* t : items_) t->retain(); }
    RefList& operator=(const RefList& other) {
        if (this != &other) { RefList copy(other); items_.swap(copy.items_); }
        return *this;
    }
    ~RefList() { clear(); }

    void pushBack(T* item) { if (item) { item->retain(); items_.push_back(item); } }
    void popBack() { if (!items_.empty()) { items_.back()->release(); items_.pop_back(); } }
    void erase(std::size_t index) { items_[index]->release(); items_.erase(items_.begin() + static_cast<long>(index)); }
    bool eraseObject(T* item) {
        for (std::size_t i = 0; i < items_.size(); ++i) if (items_[i] == item) { erase(i); return true; }
        return false;
    }
    void clear() { for (T* t : items_) t->release(); items_.clear(); }

    T* at(std::size_t i) const { return items_.at(i); }
    T* operator[](std::size_t i) const { return items_[i]; }
    T* front() const { return items_.front(); }
    T* back() const { return items_.back(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    bool contains(const T* item) const { for (T* t : items_) if (t == item) return true; return false; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<T*> items_;
};

// One owning reference: a RefPtr retains what it points at and releases it when
// it lets go (reset, reassignment, destruction), so whatever keeps a texture, a
// frame, a label or a scene alive needs no retain() and release() of its own,
// and an empty RefPtr is "none". It converts to a plain T*, which never owns,
// for the calls that take one.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& other) {
        if (this != &other) reset(other.object_);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) letGo(std::exchange(object_, std::exchange(other.object_, nullptr)));
        return *this;
    }
    RefPtr& operator=(T* object) {
        reset(object);
        return *this;
    }

    // Points at `object` and releases what it held before. The new object is
    // retained first, so resetting to the object already held keeps it.
    void reset(T* object = nullptr) {
        if (object) object->retain();
        letGo(std::exchange(object_, object));
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    // Released only once the pointer has moved on: the object's destructor may
    // reach whatever holds this RefPtr.
    static void letGo(T* object) {
        if (object) object->release();
    }

    T* object_ = nullptr;
};

}  // namespace engine
