/*
 * Picks the boy's next tile from the path, then the redo list, then his own walk in walked_;
 * nextStep changes nothing, so each move must be reported through stepTaken.
 */
#include "rules/BoyRoute.h"

#include "rules/PointList.h"

void BoyRoute::reset(engine::Vec2 start) {
    walked_.assign(1, start);
}

std::optional<engine::Vec2> BoyRoute::nextStep(engine::Vec2 at, const std::vector<engine::Vec2>& path,
                                               const std::vector<engine::Vec2>& redoList) const {
    if (path.empty() || at == path.back()) return std::nullopt;
    // k + 1 stays in range because the path's last point has already returned above.
    if (int k = indexOfPoint(path, at); k >= 0) return path[std::size_t(k) + 1];
    if (int r = indexOfPoint(redoList, at); r >= 0)
        return std::size_t(r) + 1 < redoList.size() ? redoList[std::size_t(r) + 1] : path.back();
    if (walked_.size() >= 2 && walked_.back() == at) return walked_[walked_.size() - 2];
    return std::nullopt;
}

void BoyRoute::stepTaken(engine::Vec2 target) {
    // With A, B, C walked, a step to B drops C instead of adding B again.
    if (walked_.size() >= 2 && walked_[walked_.size() - 2] == target)
        walked_.pop_back();
    else
        walked_.push_back(target);
}
