/*
 * Steps particle systems by hand, without the director's frame loop, and judges them by particle
 * counts and by pixels read back from a headless backend. Apart from the built-in explosion, a
 * test writes a property list into a scratch folder, loads it by name through the search roots,
 * attaches the system to a parent node and advances it in fixed steps. Drawing is a separate step,
 * made only when pixels are needed. Since no frame ends here by itself, objects left to the
 * autorelease pool live until the fixture drains it.
 */
#include "engine/Particles.h"

#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "backend/HeadlessBackend.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "engine/Utils.h"
#include "enginetest/LoggedLines.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60;

// An emitter property list with the given extra keys (plain <key>/<real> pairs).
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n" + body + "</dict></plist>\n";
}
// std::to_string writes plain decimals with six places, so 1e9 becomes 1000000000.000000 and not
// an exponent.
std::string real(const std::string& key, double v) {
    return "<key>" + key + "</key><real>" + std::to_string(v) + "</real>\n";
}

// Still red particles that fall under gravity: the emitter is at (50, 80).
std::string fallingRedDots(const std::string& extra = "") {
    // At 30 particles a second the limit of 3 is reached after about 0.1 s. With a life of 10 s
    // those three keep the system full in the short runs, and with speed 0 gravity alone moves
    // them. The extra keys go last, after the entries they may repeat.
    return plist(real("maxParticles", 3) + real("emissionRate", 30) + real("duration", -1) +
                 real("particleLifespan", 10) + real("speed", 0) + real("angle", 0) + real("gravityx", 0) +
                 real("gravityy", -60) + real("emitterType", 0) + real("startParticleSize", 8) +
                 real("finishParticleSize", 8) + real("startColorRed", 1) + real("startColorGreen", 0) +
                 real("startColorBlue", 0) + real("startColorAlpha", 1) + real("finishColorRed", 1) +
                 real("finishColorGreen", 0) + real("finishColorBlue", 0) + real("finishColorAlpha", 1) + extra);
}

// The fixture owns the backend and lends its address to the director, so SetUp and TearDown must
// pair the two setBackend calls.
class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed gives the random variances the same sequence in every test, whichever tests
        // ran before.
        seedRandom(7);
        Files::getInstance().setSearchRoots({folder.path()});
        backend.openView("particles", 100, 100);
        Director::getInstance().setBackend(&backend);
        parent = Node::create();
        parent->retain();
    }
    // The order matters: nodes and pooled objects go first, then the cached textures, and the
    // backend is detached last, while it still exists for whatever the earlier steps release.
    void TearDown() override {
        parent->release();
        AutoreleasePool::current().drain();  // what the end of a frame does
        TextureCache::getInstance().removeAll();
        Director::getInstance().setBackend(nullptr);
    }
    // Steps while t is below the requested time, so the last step may overshoot by up to a frame.
    // The loop does not notice a system that removes itself, so something other than its parent
    // must keep ps alive.
    static void run(ParticleSystem* ps, float seconds) {
        for (float t = 0; t < seconds; t += kFrame) ps->update(kFrame);
    }
    // Only the system's own transform is passed, as if its parent stood at the origin unscaled,
    // with full opacity. The frame is ended before it is read back.
    Image drawOver(ParticleSystem* ps, Color background) {
        Renderer renderer(backend);
        backend.beginFrame(background);
        ps->draw(renderer, ps->nodeToParentTransform(), 255);
        backend.endFrame();
        Image frame;
        backend.readFrame(frame);
        return frame;
    }
    // Image rows run from the top down, so y is flipped: in a frame 100 high, y = 51 is row 48.
    // The point must lie inside the image, as nothing is clamped.
    static Color pixel(const Image& img, float x, float y) {  // design units, y up
        int row = img.height - 1 - int(y);
        const uint8_t* p = &img.rgba[(static_cast<std::size_t>(row) * img.width + int(x)) * 4];
        return Color(p[0], p[1], p[2], p[3]);
    }

    ScratchFolder folder{"particles_test"};
    HeadlessBackend backend{true};
    Node* parent = nullptr;
};

TEST_F(ParticleSystemTest, ExplosionBurstsForItsDurationThenRemovesItselfWhenTheLastParticleDies) {
    ParticleSystem* ps = ParticleSystem::createExplosion();
    ASSERT_NE(ps, nullptr);
    ps->retain();  // to look at it after it has left its parent
    ps->setDuration(0.1f);
    ps->setLife(0.5f);
    // With the life of 0.5 this spreads the lifetimes from 0 to 1 s.
    ps->setLifeVar(0.5f);
    ps->setEndSize(0);
    ps->setAutoRemoveOnFinish(true);
    parent->addChild(ps, 100);

    ps->update(kFrame);
    EXPECT_GT(ps->getParticleCount(), 0u);
    // Together with the single step above this passes the 0.1 s duration, so emission has ended.
    run(ps, 0.1f);
    EXPECT_FALSE(ps->isActive());
    std::size_t peak = ps->getParticleCount();
    EXPECT_GT(peak, 20u) << "a burst, not a trickle";
    ps->update(kFrame);
    EXPECT_LE(ps->getParticleCount(), peak) << "no emission after the duration";
    EXPECT_TRUE(parent->isChild(ps));

    run(ps, 1.0f);  // the longest life is 0.5 + 0.5 s
    EXPECT_EQ(ps->getParticleCount(), 0u);
    EXPECT_FALSE(parent->isChild(ps));
    ps->release();
}

TEST_F(ParticleSystemTest, FinishedSystemStaysWithoutAutoRemoveAndRestartsOnReset) {
    folder.write("Fire.plist", fallingRedDots());
    ParticleSystem* ps = ParticleSystem::create("Fire.plist");
    ASSERT_NE(ps, nullptr);
    parent->addChild(ps);
    run(ps, 1);
    EXPECT_TRUE(ps->isActive()) << "duration -1 emits for ever";
    // One second at 30 a second would bring about 30 births, but the limit holds the count at 3.
    EXPECT_EQ(ps->getParticleCount(), 3u) << "never more than maxParticles";
    ps->stopSystem();
    EXPECT_FALSE(ps->isActive());
    // Longer than the 10 s life, so even a particle born just before the stop is gone.
    run(ps, 10.5f);
    EXPECT_EQ(ps->getParticleCount(), 0u);
    EXPECT_TRUE(parent->isChild(ps));
    ps->resetSystem();
    run(ps, 0.2f);
    EXPECT_TRUE(ps->isActive());
    EXPECT_GT(ps->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, PlistKeysDriveWhatIsDrawn) {
    struct Case {
        const char* what;
        std::string extraKeys;
        bool additive;
    };
    const Case cases[] = {
        {"normal blending covers the background", "", false},
        {"blend destination ONE adds light", real("blendFuncSource", 770) + real("blendFuncDestination", 1), true},
    };
    for (const Case& c : cases) {
        // Each pass overwrites the same file name, so the test also depends on create reading the
        // file again and not reusing the first pass's settings.
        folder.write("Dots.plist", fallingRedDots(c.extraKeys));
        ParticleSystem* ps = ParticleSystem::create("Dots.plist");
        ASSERT_NE(ps, nullptr);
        parent->addChild(ps);
        ps->setPosition(50, 80);
        run(ps, 1);
        // Born at (50, 80) within the first 0.1 s, pulled down by 60/s^2 for about a second: near y = 50.
        Image frame = drawOver(ps, Color(0, 0, 100));
        // A fall of one second covers 60 / 2 = 30 units, to y = 50; the later births have fallen a
        // little less. The particles are 8 wide, so the oldest cover this point.
        Color fallen = pixel(frame, 50, 51);
        EXPECT_GT(fallen.r, 150) << c.what;
        EXPECT_EQ(fallen.g, 0) << c.what;
        // The background's blue is 100. Added light leaves it in place, while an opaque red
        // particle replaces it.
        if (c.additive)
            EXPECT_GE(fallen.b, 95) << c.what;
        else
            EXPECT_LT(fallen.b, 40) << c.what;
        // The three living particles fill the limit, so no new one is born here, and the old ones
        // have fallen more than 20 units.
        EXPECT_EQ(pixel(frame, 50, 80), Color(0, 0, 100)) << c.what << ": nothing left at the birth place";
        parent->removeChild(ps);
    }
}

// A value that is no number or absurd for its key is refused with a line
// naming the file and the key, and the setting keeps its default: here every
// default is what the file meant anyway, so the dots fall as they should.
TEST_F(ParticleSystemTest, SettingsThatAreNoNumbersOrAbsurdAreRefusedByName) {
    const std::pair<const char*, const char*> broken[] = {
        {"speed", "nan"},          {"gravityx", "inf"},         {"radialAcceleration", "-inf"},
        {"angle", "ninety"},       {"sourcePositionVariancex", "1e30"}, {"tangentialAcceleration", "2e6"},
    };
    // speed, gravityx and angle thus appear twice in the list, first with a valid 0 and then with
    // the bad value.
    std::string extra;
    for (const auto& [key, value] : broken) extra += std::string("<key>") + key + "</key><real>" + value + "</real>\n";
    folder.write("Broken.plist", fallingRedDots(extra));
    std::string said;
    ParticleSystem* ps = nullptr;
    {
        // The capture lasts only for this scope, around the load; the text is copied into said so
        // that it can be searched afterwards.
        const enginetest::LoggedLines logged;
        ps = ParticleSystem::create("Broken.plist");
        said = logged.text("assets");
    }
    ASSERT_NE(ps, nullptr);
    // The value is expected in quotes just as the file spells it, for example speed = "nan".
    for (const auto& [key, value] : broken)
        EXPECT_NE(said.find(std::string("particle file Broken.plist: ") + key + " = \"" + value + "\""), std::string::npos)
            << key << " in: " << said;

    parent->addChild(ps);
    ps->setPosition(50, 80);
    run(ps, 1);
    const Color fallen = pixel(drawOver(ps, Color(0, 0, 100)), 50, 51);
    EXPECT_GT(fallen.r, 150);
    EXPECT_EQ(fallen.g, 0);
}

TEST_F(ParticleSystemTest, MovingEmitterLeavesItsParticlesWhereTheyWereBorn) {
    folder.write("Still.plist", plist(real("maxParticles", 50) + real("emissionRate", 60) + real("duration", -1) +
                                      real("particleLifespan", 5) + real("speed", 0) + real("startParticleSize", 6) +
                                      real("finishParticleSize", -1)));
    ParticleSystem* ps = ParticleSystem::create("Still.plist");
    ASSERT_NE(ps, nullptr);
    parent->addChild(ps);
    ps->setPosition(20, 20);
    // About 12 particles are born at each of the two positions. The limit of 50 has room for both
    // groups, and a 5 s life keeps the first group alive until the drawing.
    run(ps, 0.2f);
    ps->setPosition(80, 80);
    run(ps, 0.2f);
    Image frame = drawOver(ps, Color::black());
    // Particles that followed the emitter would leave this point in the black of the background.
    EXPECT_GT(pixel(frame, 20, 20).r, 100) << "the trail stays behind";
    EXPECT_GT(pixel(frame, 80, 80).r, 100);
}

TEST_F(ParticleSystemTest, PictureNextToTheFileIsUsedAndBadFilesGiveNull) {
    Image green;
    green.width = green.height = 2;
    green.rgba = {0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255};
    std::filesystem::create_directories(folder.file("Particles"));
    ASSERT_TRUE(encodePng(green, folder.file("Particles/leaf.png")));
    // The texture is named without its folder, so it is found only if the name is resolved against
    // the property list's own location. No colour keys are given, so green can come only from the
    // picture.
    folder.write("Particles/Leaf.plist",
                 plist(real("maxParticles", 1) + real("emissionRate", 60) + real("particleLifespan", 5) +
                       real("speed", 0) + real("startParticleSize", 20) + real("finishParticleSize", 20) +
                       "<key>textureFileName</key><string>leaf.png</string>\n"));
    ParticleSystem* ps = ParticleSystem::create("Particles/Leaf.plist");
    ASSERT_NE(ps, nullptr);
    parent->addChild(ps);
    ps->setPosition(50, 50);
    run(ps, 0.1f);
    Color drawn = pixel(drawOver(ps, Color::black()), 50, 50);  // white particles fade slowly over 5 s
    EXPECT_EQ(drawn.r, 0);
    EXPECT_GT(drawn.g, 240);
    EXPECT_EQ(drawn.b, 0);

    // A file asking for a billion particles gets a sane number.
    folder.write("Greedy.plist", plist(real("maxParticles", 1e9) + real("emissionRate", 1e9) +
                                       real("particleLifespan", 5) + real("speed", 0)));
    ParticleSystem* greedy = ParticleSystem::create("Greedy.plist");
    ASSERT_NE(greedy, nullptr);
    // A single step of a whole second asks for a billion births at once, so the limit has to hold
    // within one update.
    greedy->update(1);
    EXPECT_LE(greedy->getParticleCount(), 10000u);

    // The text stops inside the dict, so parsing fails; the next name was never written at all.
    // Both must give null and no half-filled system.
    folder.write("Broken.plist", "<plist><dict><key>maxParticles</key>");
    EXPECT_EQ(ParticleSystem::create("Broken.plist"), nullptr);
    EXPECT_EQ(ParticleSystem::create("Nowhere.plist"), nullptr);
}

}  // namespace
}  // namespace engine
