#include "rules/RibbonShape.h"

namespace board {

namespace {

// Which way a step goes along each axis: -1, 0 or 1. Tiles of one row share
// their y exactly, and of one column their x, so any difference is a step.
int sign(float d) { return (d > 0) - (d < 0); }

struct Heading {
    int x = 0, y = 0;
    bool operator==(const Heading&) const = default;
};

Heading heading(engine::Vec2 from, engine::Vec2 to) { return {sign(to.x - from.x), sign(to.y - from.y)}; }

}  // namespace

std::vector<RibbonRun> straightRuns(const std::vector<engine::Vec2>& points, const std::vector<bool>& hidden) {
    const auto isHidden = [&](std::size_t i) { return i < hidden.size() && hidden[i]; };
    std::vector<RibbonRun> runs;
    bool broken = false;  // the step before was left out
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (isHidden(i - 1) && isHidden(i)) {
            broken = true;
            continue;
        }
        const bool goesOn = !runs.empty() && !broken &&
                            heading(runs.back().from, runs.back().to) == heading(points[i - 1], points[i]);
        broken = false;
        if (goesOn)
            runs.back().to = points[i];
        else
            runs.push_back({points[i - 1], points[i]});
    }
    return runs;
}

}  // namespace board
