#pragma once
// A backend for tests of the engine and the game: records the quads of each
// frame, hands out texture handles, and delivers injected input on the next
// frame. Its machine side lives in the test-support library, so a test sees
// only this header and the engine's public ones.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Renderer.h"

namespace engine {
class Backend;
}

namespace enginetest {

struct DrawnQuad {
    uint32_t texture;
    engine::Quad quad;
};

class RecordingBackend {
public:
    RecordingBackend();
    ~RecordingBackend();
    RecordingBackend(const RecordingBackend&) = delete;
    RecordingBackend& operator=(const RecordingBackend&) = delete;

    // What the Director is given to draw through.
    engine::Backend* backend();

    // Input for the next frame; points in design units, y up.
    void touchDown(float x, float y);
    void touchMove(float x, float y);
    void touchUp(float x, float y);
    void key(int code);
    // The application goes to the background / comes back.
    void background();
    void foreground();

    int frames() const;
    int texturesCreated() const;
    std::size_t liveTextures() const;
    // The quads of the last frame, in drawing order.
    const std::vector<DrawnQuad>& quads() const;

private:
    class Device;
    std::unique_ptr<Device> device_;
};

}  // namespace enginetest
