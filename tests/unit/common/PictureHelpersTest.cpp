/*
 * Checks the helpers that pick random picture names, test a touch against a box and move a
 * particle emitter with the finger. The name rule takes its random number as an argument, so its
 * limits can be tested exactly, while the functions that draw the number themselves are tested by
 * how often each name comes up.
 */
#include <gtest/gtest.h>

#include <map>

#include "enginetest/EngineFixture.h"
#include "common/PictureHelpers.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "engine/Utils.h"

namespace {

TEST(RandomPictures, NamesFollowTheDrawnNumber) {
    // The range is cut into equal parts: of four, 0.249 * 4 stays below 1 and gives the first,
    // 0.25 * 4 reaches 1 and gives the second. A reversed range gives an empty name.
    const struct {
        int a, b;
        float r;
        const char* name;
    } cases[] = {
        {1, 4, 0.0f, "Candy1.png"},   {1, 4, 0.249f, "Candy1.png"}, {1, 4, 0.25f, "Candy2.png"},
        {1, 4, 0.99999994f, "Candy4.png"}, {3, 3, 0.7f, "Candy3.png"}, {4, 1, 0.5f, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(pictureNameFor("Candy", c.a, c.b, c.r), c.name) << c.r;
}

TEST(RandomPictures, EveryNameOfTheRangeComesUpAboutEquallyOften) {
    // A fixed seed makes the counts the same on each run; 4000 draws over four names should give
    // about 1000 each.
    engine::seedRandom(11);
    std::map<std::string, int> seen;
    for (int i = 0; i < 4000; ++i) ++seen[getRandomCandy(1, 4)];
    ASSERT_EQ(seen.size(), 4u);
    for (const auto& [name, n] : seen) {
        EXPECT_TRUE(name == "Candy1.png" || name == "Candy2.png" || name == "Candy3.png" || name == "Candy4.png")
            << name;
        EXPECT_NEAR(n, 1000, 150) << name;
    }
    EXPECT_EQ(getRandomNormalCell(8, 8), "Normal8.png");
    EXPECT_EQ(getRandomBlockCell(2, 1), "");
}

TEST(HitTest, OnlyStrictlyInsideTheBoxCounts) {
    const engine::Rect box(100, 200, 60, 40);
    const struct {
        float x, y;
        bool inside;
    } cases[] = {{130, 220, true}, {100.01f, 200.01f, true}, {100, 220, false},
                 {160, 220, false}, {130, 240, false}, {130, 200, false}, {99, 220, false}};
    for (const auto& c : cases) EXPECT_EQ(isInsideBox(engine::Vec2(c.x, c.y), box), c.inside) << c.x << "," << c.y;
    EXPECT_FALSE(isTouched(engine::Touch{{130, 220}, {130, 220}, {}}, nullptr));
}

using TouchTrail = enginetest::EngineTest;

TEST_F(TouchTrail, TheLayersEmitterFollowsTheFinger) {
    engine::Layer* layer = engine::Layer::create();
    engine::ParticleSystem* fire = engine::ParticleSystem::createExplosion();
    // Stopped first, so that finding it active later shows the touch restarted it.
    fire->stopSystem();
    layer->addChild(fire, 100, "particle");
    TouchParticleControl(engine::Touch{{300, 200}, {300, 200}, {}}, layer, true);
    EXPECT_EQ(fire->getPosition(), engine::Vec2(300, 200));
    EXPECT_TRUE(fire->isActive());
    TouchParticleControl(engine::Touch{{320, 210}, {300, 200}, {}}, layer, false);
    EXPECT_EQ(fire->getPosition(), engine::Vec2(320, 210));
    // A layer without an emitter is left alone.
    TouchParticleControl(engine::Touch{{1, 1}, {1, 1}, {}}, engine::Layer::create(), true);
}

}  // namespace
