/*
 * Stands in for a real device in engine tests: nothing is rendered, but textures, quads and frame
 * counts are kept in memory for the test to read. The engine talks to the Device, while the test
 * holds the RecordingBackend, which queues input on that same Device and reads its records. Input
 * takes effect when the engine next polls events.
 */
#include "enginetest/RecordingBackend.h"

#include <algorithm>
#include <deque>
#include <map>
#include <string>

#include "backend/Backend.h"

namespace enginetest {

// The backend the Director really talks to.
class RecordingBackend::Device : public engine::Backend {
public:
    bool openView(const std::string&, int w, int h) override {
        width = w;
        height = h;
        return true;
    }
    // There is no view until openView has been given a positive width.
    bool hasView() const override { return width > 0; }
    int viewWidth() const override { return width; }
    int viewHeight() const override { return height; }
    void setDesignSize(int, int) override {}

    uint32_t createTexture(const engine::Image& image) override {
        ++texturesCreated;
        // Handles start at 1 and are not reused, so 0 never names a texture and a stale handle
        // cannot reach a newer one.
        liveTextures[nextHandle] = image;
        return nextHandle++;
    }
    uint32_t createEmptyTexture(int w, int h) override {
        engine::Image image;
        image.width = w;
        image.height = h;
        image.rgba.assign(std::size_t(w) * std::size_t(h) * 4, 0);
        // Goes through createTexture, so empty textures are counted as created too.
        return createTexture(image);
    }
    bool updateTextureRows(uint32_t handle, int firstRow, int rowCount, const uint8_t* rgba) override {
        auto it = liveTextures.find(handle);
        // Rejects unknown handles and rows outside the image before writing: at height 4, firstRow
        // 3 with rowCount 2 reaches 5 and fails.
        if (it == liveTextures.end() || firstRow < 0 || rowCount <= 0 || firstRow + rowCount > it->second.height)
            return false;
        const std::size_t rowBytes = std::size_t(it->second.width) * 4;
        std::copy(rgba, rgba + rowBytes * std::size_t(rowCount),
                  it->second.rgba.begin() + std::ptrdiff_t(std::size_t(firstRow) * rowBytes));
        return true;
    }
    void destroyTexture(uint32_t handle) override { liveTextures.erase(handle); }

    void beginFrame(engine::Color) override {
        // Cleared at the start of a frame rather than its end, so a test can read the quads once
        // the frame is over.
        quads.clear();
        ++frames;
    }
    void drawQuad(uint32_t texture, const engine::Quad& quad) override { quads.push_back({texture, quad}); }
    void endFrame() override {}
    bool readFrame(engine::Image&) override { return false; }

    void pollEvents(std::vector<engine::InputEvent>& out) override {
        // Appends in the order pushed, keeping what the caller already had, then empties the queue
        // so each event is delivered once.
        out.insert(out.end(), pending.begin(), pending.end());
        pending.clear();
    }
    // This clock stands still and sleeping returns at once, so tests do not wait on real time.
    double nowSeconds() override { return 0; }
    void sleepSeconds(double) override {}

    void push(engine::InputType type, float x = 0, float y = 0, int code = 0) {
        pending.push_back({type, {x, y}, code});
    }

    int width = 0, height = 0;
    int frames = 0;
    int texturesCreated = 0;
    uint32_t nextHandle = 1;
    std::map<uint32_t, engine::Image> liveTextures;
    std::vector<DrawnQuad> quads;
    std::deque<engine::InputEvent> pending;
};

RecordingBackend::RecordingBackend() : device_(std::make_unique<Device>()) {}
// Defined here, where Device is a complete type, as its owning pointer needs in order to delete
// it.
RecordingBackend::~RecordingBackend() = default;

// Ownership stays here: the pointer must not be used after this object is gone.
engine::Backend* RecordingBackend::backend() { return device_.get(); }

void RecordingBackend::touchDown(float x, float y) { device_->push(engine::InputType::TouchDown, x, y); }
void RecordingBackend::touchMove(float x, float y) { device_->push(engine::InputType::TouchMove, x, y); }
void RecordingBackend::touchUp(float x, float y) { device_->push(engine::InputType::TouchUp, x, y); }
// Sends the release alone, with no press before it.
void RecordingBackend::key(int code) { device_->push(engine::InputType::KeyReleased, 0, 0, code); }
void RecordingBackend::background() { device_->push(engine::InputType::Background); }
void RecordingBackend::foreground() { device_->push(engine::InputType::Foreground); }

// Counted when a frame begins, so one still being drawn is included.
int RecordingBackend::frames() const { return device_->frames; }
int RecordingBackend::texturesCreated() const { return device_->texturesCreated; }
std::size_t RecordingBackend::liveTextures() const { return device_->liveTextures.size(); }
// Refers to the live list, which the next frame clears; copy it to compare two frames.
const std::vector<DrawnQuad>& RecordingBackend::quads() const { return device_->quads; }

}  // namespace enginetest
