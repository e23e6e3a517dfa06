// Touch and key listeners.
#include "engine/Input.h"

#include <new>

namespace engine {

// Creates touch and key listeners; when memory runs out, finishCreate gets a null pointer and
// false, not an exception.
TouchListener* TouchListener::create() {
    auto* l = new (std::nothrow) TouchListener();
    return finishCreate(l, l != nullptr);
}

KeyListener* KeyListener::create() {
    auto* l = new (std::nothrow) KeyListener();
    return finishCreate(l, l != nullptr);
}

}  // namespace engine
