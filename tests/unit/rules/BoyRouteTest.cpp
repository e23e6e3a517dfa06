#include <gtest/gtest.h>

#include "rules/BoyRoute.h"

using engine::Vec2;

namespace {

// Tiles of a straight row, one unit apart.
Vec2 at(int i) { return Vec2(float(i), 0); }

// Walks the boy from where he stands until the route has nowhere to go; the tiles he visits.
std::vector<Vec2> walk(BoyRoute& route, Vec2 from, const std::vector<Vec2>& path, const std::vector<Vec2>& redo) {
    std::vector<Vec2> visited;
    for (int guard = 0; guard < 50; ++guard) {
        const auto next = route.nextStep(from, path, redo);
        if (!next) break;
        route.stepTaken(*next);
        visited.push_back(*next);
        from = *next;
    }
    return visited;
}

TEST(BoyRoute, FollowsThePathToItsEnd) {
    BoyRoute route;
    route.reset(at(0));
    const std::vector<Vec2> path = {at(0), at(1), at(2), at(3)};
    EXPECT_EQ(walk(route, at(0), path, {}), (std::vector<Vec2>{at(1), at(2), at(3)}));
    EXPECT_FALSE(route.nextStep(at(3), path, {}));
}

TEST(BoyRoute, WalksBackOverUndoneStepsOntoTheNewEnd) {
    BoyRoute route;
    route.reset(at(0));
    walk(route, at(0), {at(0), at(1), at(2), at(3)}, {});
    // Two undos: the redo list holds the newest undo last.
    const std::vector<Vec2> path = {at(0), at(1)};
    const std::vector<Vec2> redo = {at(3), at(2)};
    EXPECT_EQ(walk(route, at(3), path, redo), (std::vector<Vec2>{at(2), at(1)}));
    EXPECT_EQ(route.walked(), (std::vector<Vec2>{at(0), at(1)}));
}

TEST(BoyRoute, StopsShortWhenThePathIsUndoneAheadOfHim) {
    BoyRoute route;
    route.reset(at(0));
    // He stands on tile 1 while the path, cut back to tile 2, still lies ahead.
    route.stepTaken(at(1));
    EXPECT_EQ(walk(route, at(1), {at(0), at(1), at(2)}, {at(4), at(3)}), (std::vector<Vec2>{at(2)}));
}

TEST(BoyRoute, RetracesHisWalkWhenHisTileLeftBothLists) {
    BoyRoute route;
    route.reset(at(0));
    walk(route, at(0), {at(0), at(1), at(2), at(3)}, {});
    // Undo twice, then a new step off tile 1 cleared the redo list: tiles 3 and 2
    // are in neither list, yet he must get back to the path and on to its end.
    const Vec2 side(1, 1);
    const std::vector<Vec2> path = {at(0), at(1), side};
    EXPECT_EQ(walk(route, at(3), path, {}), (std::vector<Vec2>{at(2), at(1), side}));
}

}  // namespace
