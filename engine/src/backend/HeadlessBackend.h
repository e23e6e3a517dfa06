#pragma once
// The backend of headless runs (tests, demos, benchmarks): an offscreen
// software renderer, no audio device, input injected by the harness and a
// clock that moves only when the harness moves it, so runs are repeatable.
//
// A frame's quads are recorded and only rasterised when somebody reads the
// frame (a screenshot): most frames of a test run are never looked at, and
// recording costs next to nothing while rasterising costs milliseconds.
#include <deque>
#include <string>
#include <vector>

#include "backend/Backend.h"
#include "backend/SoftwareRasterizer.h"

namespace engine {

class HeadlessBackend : public Backend {
public:
    // render = false skips all drawing (logic only); readFrame then fails.
    explicit HeadlessBackend(bool render);

    // --- harness side --------------------------------------------------------
    // Queues an event for the next pollEvents.
    void injectEvent(const InputEvent& event);
    // Moves the clock that nowSeconds reports.
    void advanceClock(double seconds) { now_ += seconds; }
    bool isRendering() const { return render_; }
    // The latest audio calls as they arrived ("playMusic <path> loop",
    // "setMusicVolume 0.5", ...), so tests can see what the engine asked of
    // the device. Only the last kAudioCallsKept are kept: long runs stay small.
    static constexpr std::size_t kAudioCallsKept = 256;
    const std::deque<std::string>& audioCalls() const { return audioCalls_; }
    std::size_t textureCount() const { return raster_.textureCount() - retired_.size(); }

    // --- Backend ---------------------------------------------------------------
    bool openView(const std::string& title, int width, int height) override;
    bool hasView() const override { return hasView_; }
    int viewWidth() const override { return viewWidth_; }
    int viewHeight() const override { return viewHeight_; }
    void setDesignSize(int width, int height) override;

    uint32_t createTexture(const Image& image) override;
    uint32_t createEmptyTexture(int width, int height) override;
    bool updateTextureRows(uint32_t handle, int firstRow, int rowCount, const uint8_t* rgba) override;
    // Kept packed until a screenshot first draws it (most runs take none).
    uint32_t createPackedTexture(std::string packed, int width, int height, std::string& error) override;
    bool keepsPackedTexturesUntilDrawn() const override { return true; }
    void destroyTexture(uint32_t handle) override;

    void beginFrame(Color clear) override;
    void drawQuad(uint32_t textureHandle, const Quad& quad) override;
    void setBlendMode(BlendMode mode) override;
    void endFrame() override;
    bool readFrame(Image& out) override;

    void pollEvents(std::vector<InputEvent>& out) override;
    double nowSeconds() override { return now_; }
    void sleepSeconds(double) override {}

    void loadMusic(const std::string& fullPath) override;
    void playMusic(const std::string& fullPath, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void setMusicVolume(float v) override;
    void loadEffect(const std::string& fullPath) override;
    void playEffect(const std::string& fullPath) override;
    void setEffectsVolume(float v) override;

private:
    struct DrawCommand {
        uint32_t texture;
        Quad quad;
        BlendMode blend;
    };
    struct Frame {
        Color clear;
        std::vector<DrawCommand> commands;
    };
    void recordAudio(std::string call);
    void freeRetiredTextures();
    void rasteriseFinished();

    bool render_;
    bool hasView_ = false;
    int viewWidth_ = 0, viewHeight_ = 0;
    double now_ = 0;
    SoftwareRasterizer raster_;
    Frame building_, finished_;
    bool hasFinished_ = false;
    bool finishedRasterised_ = false;  // raster_ holds the finished frame's pixels
    BlendMode blend_ = BlendMode::Normal;
    // Destroyed textures that the finished frame may still draw; freed once no
    // recorded frame refers to them.
    std::vector<uint32_t> retired_;
    // Textures are still counted out and in without rendering, so the handles
    // the engine holds stay valid and distinct.
    uint32_t nextPlainHandle_ = 1;
    std::deque<InputEvent> pending_;
    std::deque<std::string> audioCalls_;
};

// For harness code that holds a Backend: queues the event when it is the
// headless backend, does nothing otherwise.
void injectEvent(Backend& backend, const InputEvent& event);

}  // namespace engine
