// Frame costs of the engine with 1,000 sprites on a 1280 x 720 view.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "FreshFrames.h"
#include "backend/Backend.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

using namespace engine;

namespace {

constexpr int kW = 1280, kH = 720, kSprites = 1000;
constexpr float kDt = 1.0f / 60.0f;

// Takes the quads and draws nothing: what is left is the engine's own work.
class NullBackend : public Backend {
public:
    bool openView(const std::string&, int w, int h) override { return (w_ = w, h_ = h, true); }
    bool hasView() const override { return true; }
    int viewWidth() const override { return w_; }
    int viewHeight() const override { return h_; }
    void setDesignSize(int, int) override {}
    uint32_t createTexture(const Image&) override { return next_++; }
    uint32_t createEmptyTexture(int, int) override { return next_++; }
    bool updateTextureRows(uint32_t, int, int, const uint8_t*) override { return true; }
    void destroyTexture(uint32_t) override {}
    void beginFrame(Color) override { quads = 0; }
    void drawQuad(uint32_t, const Quad& q) override { quads += q.color.a != 0; }
    void endFrame() override {}
    bool readFrame(Image&) override { return false; }
    void pollEvents(std::vector<InputEvent>&) override {}
    double nowSeconds() override { return 0; }
    void sleepSeconds(double) override {}
    int quads = 0;

private:
    int w_ = 0, h_ = 0;
    uint32_t next_ = 1;
};

// Records the quads of a frame so they can be replayed straight to a backend.
class QuadRecorder : public NullBackend {
public:
    void drawQuad(uint32_t t, const Quad& q) override { recorded.push_back({t, q}); }
    std::vector<std::pair<uint32_t, Quad>> recorded;
};

Image checker(int size) {
    Image img;
    img.width = img.height = size;
    img.rgba.resize(std::size_t(size * size * 4));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint8_t* p = &img.rgba[std::size_t((y * size + x) * 4)];
            const bool on = ((x / 4) + (y / 4)) % 2 == 0;
            p[0] = on ? 240 : 60;
            p[1] = 120;
            p[2] = on ? 60 : 200;
            p[3] = 255;
        }
    return img;
}

// 1,000 sprites spread over the window, some turned and scaled, a quarter of
// them walking back and forth, all under one layer with its own update.
class SpriteScene {
public:
    explicit SpriteScene(Backend& backend) {
        Director& d = Director::getInstance();
        d.setBackend(&backend);
        d.createView("bench", kW, kH);
        texture_ = Texture::createFromImage(checker(32), "checker");
        texture_->retain();
        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        layer->scheduleUpdate();
        scene->addChild(layer);
        for (int i = 0; i < kSprites; ++i) {
            Sprite* s = Sprite::createWithTexture(texture_);
            const float x = float((i * 37) % kW), y = float((i * 53) % kH);
            s->setPosition(x, y);
            s->setScale(0.75f + float(i % 5) * 0.25f);
            if (i % 3 == 0) s->setRotation(float(i % 360));
            if (i % 4 == 0)
                s->runAction(RepeatForever::create(Sequence::create(
                    {MoveTo::create(0.5f, Vec2(x + 40, y)), MoveTo::create(0.5f, Vec2(x, y))})));
            layer->addChild(s, i % 7);
        }
        d.runWithScene(scene);
        d.stepFrame(kDt);
    }
    ~SpriteScene() {
        Director::getInstance().reset();
        texture_->release();
        AutoreleasePool::current().drain();
        Director::getInstance().setBackend(nullptr);
    }

private:
    Texture* texture_ = nullptr;
};

// Update (per-frame callbacks and actions) and the walk over the tree that
// computes every sprite's quad, with a backend that draws nothing.
void BM_UpdateAndTraversal(benchmark::State& state) {
    NullBackend backend;
    SpriteScene scene(backend);
    for (auto _ : state) Director::getInstance().stepFrame(kDt);
    state.counters["quads"] = backend.quads;
}
BENCHMARK(BM_UpdateAndTraversal)->Unit(benchmark::kMicrosecond);

// The walk alone (no update), for reference.
void BM_TraversalOnly(benchmark::State& state) {
    NullBackend backend;
    SpriteScene scene(backend);
    Renderer& r = *Director::getInstance().renderer();
    Scene* running = Director::getInstance().getRunningScene();
    for (auto _ : state) {
        backend.beginFrame(Color::black());
        running->visit(r, Affine{}, 255);
    }
}
BENCHMARK(BM_TraversalOnly)->Unit(benchmark::kMicrosecond);

// Drawing is measured on both backends. The headless one keeps a frame's
// quads and rasterises them when the picture is read, so there the frame is
// read back: that is its drawing (every frame drawn whole: FreshFrames.h).
// The window backend (argument 1) needs a display, e.g. xvfb-run; without
// one its cases are skipped.
std::unique_ptr<Backend> drawingBackend(benchmark::State& state) {
    auto backend = state.range(0) == 0 ? makeHeadlessBackend(true) : makeWindowBackend();
    if (backend && state.range(0) == 1 && !backend->openView("bench", kW, kH)) backend.reset();
    if (!backend) state.SkipWithError("no window backend here (no display)");
    return backend;
}

using benchframes::otherClearEachFrame;

void finishFrame(Backend& backend, int kind, Image& picture) {
    backend.endFrame();
    if (kind == 0) backend.readFrame(picture);
}

// A whole frame drawn by the engine.
void BM_DrawThroughEngine(benchmark::State& state) {
    auto backend = drawingBackend(state);
    if (!backend) return;
    SpriteScene scene(*backend);
    Renderer& r = *Director::getInstance().renderer();
    Scene* running = Director::getInstance().getRunningScene();
    Image picture;
    bool odd = false;
    for (auto _ : state) {
        backend->beginFrame(otherClearEachFrame(Color::black(), odd));
        running->visit(r, Affine{}, 255);
        finishFrame(*backend, int(state.range(0)), picture);
    }
}
BENCHMARK(BM_DrawThroughEngine)->Arg(0)->Arg(1)->ArgName("window")->Unit(benchmark::kMicrosecond);

// The same quads, recorded once, issued straight to the same backend.
void BM_DrawStraightToBackend(benchmark::State& state) {
    auto backend = drawingBackend(state);
    if (!backend) return;
    SpriteScene scene(*backend);
    QuadRecorder recorder;
    Renderer recordRenderer(recorder);
    Director::getInstance().getRunningScene()->visit(recordRenderer, Affine{}, 255);
    Image picture;
    bool odd = false;
    for (auto _ : state) {
        backend->beginFrame(otherClearEachFrame(Color::black(), odd));
        for (const auto& [texture, quad] : recorder.recorded) backend->drawQuad(texture, quad);
        finishFrame(*backend, int(state.range(0)), picture);
    }
    state.counters["quads"] = double(recorder.recorded.size());
}
BENCHMARK(BM_DrawStraightToBackend)->Arg(0)->Arg(1)->ArgName("window")->Unit(benchmark::kMicrosecond);

}  // namespace
