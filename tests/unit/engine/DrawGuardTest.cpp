// What reaches the backend's rasteriser: a quad whose corners are no numbers
// or lie absurdly far away (a broken file's NaN, a transform gone wild) is
// dropped at the draw call instead of being turned into pixel indexes.
#include <gtest/gtest.h>

#include <limits>

#include "enginetest/EngineFixture.h"
#include "engine/Layer.h"

using namespace engine;

using DrawGuardTest = enginetest::EngineTest;

TEST_F(DrawGuardTest, QuadsThatAreNoNumbersOrFarAwayNeverReachTheBackend) {
    Scene* scene = runEmptyScene();
    ColorLayer* square = ColorLayer::create(Color(200, 40, 40), 50, 50);
    scene->addChild(square);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Place {
        Vec2 at;
        float scale;
        std::size_t quadsDrawn;
    };
    for (const Place& place : {Place{{100, 100}, 1, 1}, Place{{nan, 100}, 1, 0}, Place{{100, inf}, 1, 0},
                               Place{{3e30f, 0}, 1, 0}, Place{{100, 100}, nan, 0}, Place{{-9e5f, 9e5f}, 1, 1},
                               Place{{0, 0}, 1e30f, 0}}) {
        square->setPosition(place.at);
        square->setScale(place.scale);
        frame();
        EXPECT_EQ(backend.quads().size(), place.quadsDrawn) << place.at.x << ", " << place.at.y << " at scale " << place.scale;
    }
}
