// A steady frame (callbacks, looping actions, drawing sprites, labels and
// colour layers) asks the heap for nothing: counted with a replaced global
// operator new for this test program.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "backend/Backend.h"
#include "enginetest/EngineFixture.h"
#include "engine/Action.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace {
std::atomic<long> gAllocations{0};
}

// AddressSanitizer brings its own operator new; counting is left to the plain build.
#if defined(__SANITIZE_ADDRESS__)
#define COUNTING_ALLOCATIONS 0
#else
#define COUNTING_ALLOCATIONS 1
void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

using namespace engine;

using FrameAllocationTest = enginetest::EngineTest;

TEST_F(FrameAllocationTest, SteadyFramesAllocateNothing) {
    if (!COUNTING_ALLOCATIONS) GTEST_SKIP() << "allocations are counted in the build without sanitizers";
    Image pixels;
    pixels.width = pixels.height = 8;
    pixels.rgba.assign(8 * 8 * 4, 200);
    Texture* texture = Texture::createFromImage(pixels, "test");
    Scene* scene = runEmptyScene();
    scene->addChild(ColorLayer::create(Color(20, 30, 40)));
    int ticks = 0;
    scene->schedule("tick", [&ticks](float) { ++ticks; });
    for (int i = 0; i < 50; ++i) {
        Sprite* s = Sprite::createWithTexture(texture);
        s->setPosition(float(i * 20), 100);
        s->setRotation(float(i));
        s->runAction(RepeatForever::create(
            Sequence::create({MoveTo::create(0.1f, Vec2(float(i * 20), 200)), MoveTo::create(0.1f, Vec2(float(i * 20), 100))})));
        scene->addChild(s, i % 3);
    }
    scene->addChild(Label::createWithTTF("steady", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 20));
    frame(10);  // warm up: labels rendered, lists at their working size

    const long before = gAllocations.load();
    ASSERT_GT(before, 0) << "the counter sees the set-up's allocations";
    frame(30);
    EXPECT_EQ(gAllocations.load() - before, 0);
    EXPECT_EQ(ticks, 40);
}
