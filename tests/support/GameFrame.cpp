/*
 * Plays the real game's launch code on a backend that draws nothing to a screen but copies what it
 * is asked to draw. captureGameFrame points the Director and Files singletons at the request,
 * launches the app, opens the level and steps frames by hand with touches fed in between. The
 * backend gathers quads from beginFrame to endFrame, and take hands the last finished frame to the
 * caller. Since the singletons are shared, captures must run one after another, and windDown has
 * to come before the backend goes out of scope.
 */
#include "GameFrame.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/AppDelegate.h"
#include "backend/HeadlessBackend.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Ref.h"
#include "engine/Texture.h"
#include "flow/LevelLauncher.h"

namespace support {

namespace {

// The headless backend, keeping a copy of what reaches it: the textures as
// uploaded and the quads of the frame being drawn.
class CapturingBackend : public engine::HeadlessBackend {
public:
    CapturingBackend() : HeadlessBackend(true) {}

    uint32_t createTexture(const engine::Image& image) override {
        const uint32_t handle = HeadlessBackend::createTexture(image);
        // Handle 0 is not kept: in a captured quad it means a plain colour.
        if (handle) textures_[handle] = image;
        return handle;
    }
    uint32_t createEmptyTexture(int width, int height) override {
        const uint32_t handle = HeadlessBackend::createEmptyTexture(width, height);
        if (handle) {
            engine::Image& image = textures_[handle];
            image.width = width;
            image.height = height;
            // Starts the copy as zeroed pixels at full size, so that rows arriving later have
            // somewhere to go.
            image.rgba.assign(std::size_t(width) * height * 4, 0);
        }
        return handle;
    }
    // Decoded at once, as a window does, so that every row is captured.
    uint32_t createPackedTexture(std::string packed, int width, int height, std::string& error) override {
        return Backend::createPackedTexture(std::move(packed), width, height, error);
    }
    bool updateTextureRows(uint32_t handle, int firstRow, int rowCount, const uint8_t* rgba) override {
        // Rows the base class refuses leave the copy as it was.
        if (!HeadlessBackend::updateTextureRows(handle, firstRow, rowCount, rgba)) return false;
        engine::Image& image = textures_.at(handle);
        const std::size_t rowBytes = std::size_t(image.width) * 4;
        // The source holds just the changed rows, packed tightly. With a width of 64 a row is 256
        // bytes, so firstRow 2 writes from byte 512 on.
        std::copy(rgba, rgba + rowBytes * rowCount, image.rgba.begin() + std::ptrdiff_t(firstRow * rowBytes));
        return true;
    }
    void beginFrame(engine::Color clear) override {
        HeadlessBackend::beginFrame(clear);
        building_.clear = clear;
        building_.quads.clear();
        // A mode left over from the last frame must not colour the first quads of this one.
        blend_ = engine::BlendMode::Normal;
    }
    void setBlendMode(engine::BlendMode mode) override {
        HeadlessBackend::setBlendMode(mode);
        blend_ = mode;
    }
    void drawQuad(uint32_t texture, const engine::Quad& quad) override {
        HeadlessBackend::drawQuad(texture, quad);
        // The mode is a separate call that holds for the quads after it, so each quad stores the
        // one in force.
        building_.quads.push_back({texture, quad, blend_});
    }
    void endFrame() override {
        HeadlessBackend::endFrame();
        // Kept apart from the frame being built, so take sees a whole frame even after the next
        // beginFrame has cleared the other.
        finished_ = building_;
    }

    // The last finished frame with the textures it draws.
    void take(GameFrame& out) {
        out.width = viewWidth();
        out.height = viewHeight();
        out.clear = finished_.clear;
        out.quads = finished_.quads;
        out.textures.clear();
        // Copies are not dropped when the game destroys a texture, so one freed after the last
        // frame is still found here.
        for (const CapturedQuad& q : out.quads)
            if (q.texture != 0 && textures_.count(q.texture)) out.textures[q.texture] = textures_[q.texture];
    }

private:
    std::map<uint32_t, engine::Image> textures_;
    GameFrame building_, finished_;
    engine::BlendMode blend_ = engine::BlendMode::Normal;
};

// Lets go of the game's scenes and pictures while the backend still exists.
void windDown() {
    // The order matters: scenes go first, then the cached pictures, then whatever waits in the
    // pool, and the backend is detached last so that releases can still reach it.
    engine::Director& director = engine::Director::getInstance();
    director.reset();
    engine::SpriteFrameCache::getInstance().removeAll();
    engine::TextureCache::getInstance().removeAll();
    engine::AutoreleasePool::current().drain();
    director.setBackend(nullptr);
}

}  // namespace

bool captureGameFrame(const GameFrameRequest& request, GameFrame& out, std::string& error) {
    auto backend = std::make_unique<CapturingBackend>();
    engine::Director& director = engine::Director::getInstance();
    director.setBackend(backend.get());
    director.setDrawingEnabled(true);
    director.setWallClock(1798761600, true);
    engine::Files& files = engine::Files::getInstance();
    files.setSearchRoots({request.assetDir});
    files.setWritablePath(request.dataDir);
    director.createView("capture", request.width, request.height);

    AppDelegate app;
    // Stops at the first step that fails, so no level is opened without a view and a completed
    // launch. A return of 0 means the level opened.
    bool ok = director.hasView() && app.applicationDidFinishLaunching() &&
              openLevelAtLaunch(request.mode, request.level) == 0;
    if (ok) {
        constexpr double kDt = 1.0 / 60.0;
        // Fixed steps make the result independent of the machine's speed: the default 30 frames
        // are half a second of game time.
        for (int i = 0; i < request.framesBefore; ++i) director.stepFrame(kDt);
        for (const Touch& touch : request.touches) {
            // One event per step, so the game handles each touch in a frame of its own.
            backend->injectEvent({touch.type, {touch.x, touch.y}, 0});
            director.stepFrame(kDt);
        }
        for (int i = 0; i < request.framesAfter; ++i) director.stepFrame(kDt);
        backend->take(out);
        // A frame without quads counts as a failure too.
        ok = !out.quads.empty();
    }
    if (!ok) error = "the game did not draw " + request.mode + " level " + std::to_string(request.level);
    // Runs on failure as well, while app and backend are both still alive.
    windDown();
    return ok;
}

GameFrameRequest pathBeingDrawn(const std::string& assetDir, const std::string& dataDir) {
    GameFrameRequest request;
    request.assetDir = assetDir;
    request.dataDir = dataDir;
    request.level = 124;
    // The board is 8 x 8 in the middle of the 1280 x 720 screen, five
    // sevenths of its height; the boy stands on row 0, column 0.
    const float side = 720.0f / 7 * 5 / 8;
    // A tile is about 64.29 wide, so the board's left edge is at 382.86 and its bottom at 102.86.
    // Row 0, column 0 gives (415, 585): y grows upwards while rows count down from the top, hence
    // 8 - row.
    auto centre = [&](engine::InputType type, int row, int col) {
        return Touch{type, 640 - 4 * side + (col + 0.5f) * side, 360 - 4 * side + (8 - row - 0.5f) * side};
    };
    using engine::InputType;
    request.touches.push_back(centre(InputType::TouchDown, 0, 0));
    // Each step goes to a tile sharing an edge with the one before, starting next to the tile
    // pressed above.
    const int path[][2] = {{1, 0}, {2, 0}, {3, 0}, {3, 1}, {4, 1}, {4, 2}, {5, 2}, {5, 3}, {4, 3}};
    for (const auto& step : path) request.touches.push_back(centre(InputType::TouchMove, step[0], step[1]));
    return request;
}

}  // namespace support
