/*
 * Moves tiles between two stacks, the path and the undone steps, and raises the revision with each
 * change.
 */
#include "rules/PathModel.h"

void PathModel::begin(engine::Vec2 start) {
    path_.assign(1, start);
    redo_.clear();
    ++revision_;
}

void PathModel::extend(engine::Vec2 tile) {
    path_.push_back(tile);
    redo_.clear();
    ++revision_;
}

std::optional<engine::Vec2> PathModel::undo() {
    // Returning before the revision moves keeps a result computed for this path valid after a
    // refused undo.
    if (path_.size() <= 1) return std::nullopt;
    const engine::Vec2 last = path_.back();
    redo_.push_back(last);
    path_.pop_back();
    ++revision_;
    return last;
}

std::optional<engine::Vec2> PathModel::redo() {
    if (redo_.empty()) return std::nullopt;
    const engine::Vec2 next = redo_.back();
    redo_.pop_back();
    path_.push_back(next);
    ++revision_;
    return next;
}

std::optional<engine::Vec2> PathModel::head() const {
    if (path_.empty()) return std::nullopt;
    return path_.back();
}
