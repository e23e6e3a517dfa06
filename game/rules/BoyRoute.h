#pragma once
// Which tile the boy walks to next. He follows the path forwards and the
// undone steps (the redo list, oldest undo first) backwards; when his tile has
// dropped out of both, because a new step cleared the redo list before he
// walked back, he retraces his own walk, which always leads back to the path.
#include <optional>
#include <vector>

#include "engine/Types.h"

class BoyRoute {
public:
    // The boy stands on the start tile and has walked nowhere yet.
    void reset(engine::Vec2 start);
    // The next tile centre for a boy standing on the tile centred at `at`;
    // nothing when `at` is the end of the path or nowhere he can go from.
    std::optional<engine::Vec2> nextStep(engine::Vec2 at, const std::vector<engine::Vec2>& path,
                                         const std::vector<engine::Vec2>& redoList) const;
    // He sets off to `target`: stepping back to where he came from shortens his walk.
    void stepTaken(engine::Vec2 target);
    const std::vector<engine::Vec2>& walked() const { return walked_; }

private:
    std::vector<engine::Vec2> walked_;  // start first, his tile last
};
