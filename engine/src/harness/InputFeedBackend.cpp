/*
 * Moves the queued events, oldest first, into the caller's list.
 */
#include "harness/InputFeedBackend.h"

namespace engine {

void InputFeedBackend::pollEvents(std::vector<InputEvent>& out) {
    out.insert(out.end(), queue_.begin(), queue_.end());
    queue_.clear();
}

}  // namespace engine
