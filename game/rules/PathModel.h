#pragma once
// The path the player draws, kept as board positions: the tiles from the start
// to the head, and the steps that Undo took off (the latest at the back), which
// Redo puts on again. It holds no sprite: the game layer applies each change to
// its tiles and candies, and the rules here are checked without a board.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Types.h"

class PathModel {
public:
    // The path is the start tile alone and there is nothing to redo (a new
    // board, or Reset).
    void begin(engine::Vec2 start);
    // A new step onto `tile`: it becomes the head and the redo list is emptied.
    void extend(engine::Vec2 tile);
    // Takes the head off the path onto the redo list and answers where it was;
    // nothing when only the start is left (the start is never undone).
    std::optional<engine::Vec2> undo();
    // Puts the latest undone step back on the path and answers where it is;
    // nothing when there is nothing to redo.
    std::optional<engine::Vec2> redo();

    const std::vector<engine::Vec2>& points() const { return path_; }
    const std::vector<engine::Vec2>& redoList() const { return redo_; }
    bool empty() const { return path_.empty(); }
    std::size_t length() const { return path_.size(); }
    // The end of the path, where the next step starts from.
    std::optional<engine::Vec2> head() const;

    // What the paying buttons may do right now.
    bool canUndo() const { return path_.size() > 1; }
    bool canRedo() const { return !redo_.empty(); }
    bool canReset() const { return canUndo() || canRedo(); }

    // Grows with every change, so a rule computed for the path can be kept
    // until the path changes again.
    std::uint64_t revision() const { return revision_; }

private:
    std::vector<engine::Vec2> path_;
    std::vector<engine::Vec2> redo_;
    std::uint64_t revision_ = 0;
};
