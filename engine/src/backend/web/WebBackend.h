#pragma once
// The backend of a browser page: the page's canvas is the window, drawn with
// WebGL (WebGlQuads) at the screen's own resolution with the design picture
// letterboxed in it; a pointer (a finger or the mouse's main button) is the
// touch, Escape the back key and the game's other keys its keys
// (web_canvas.js); a hidden page is the game in
// the background; sound is Web Audio (web_audio.js). The page's animation
// frames run the loop (a hosted run), so nothing here waits or sleeps.
#include <deque>
#include <string>
#include <vector>

#include "backend/Backend.h"
#include "backend/Letterbox.h"
#include "backend/web/WebGlQuads.h"

namespace engine {

// What web_canvas.js hands over, in its order.
enum class WebInputKind { Down, Move, Up, Background, Foreground };

class WebBackend : public Backend {
public:
    WebBackend();
    ~WebBackend() override;

    // An event from the page, with the canvas's size in pixels when it came;
    // x and y are canvas pixels, y down.
    void receive(WebInputKind kind, float x, float y, int canvasWidth, int canvasHeight);
    // A released key, as the engine's key code (engine/Input.h).
    void receiveKey(int code);

    bool openView(const std::string& title, int width, int height) override;
    bool hasView() const override { return open_; }
    // The view is the size the page gave at launch; the canvas may change size
    // later, and the picture is letterboxed into it.
    int viewWidth() const override { return viewWidth_; }
    int viewHeight() const override { return viewHeight_; }
    void setDesignSize(int width, int height) override;
    // The canvas's pixels per design unit as of the last frame.
    float textPixelsPerUnit() const override { return pixelsPerUnit_; }

    uint32_t createTexture(const Image& image) override;
    uint32_t createEmptyTexture(int width, int height) override;
    bool updateTextureRows(uint32_t handle, int firstRow, int rowCount, const uint8_t* rgba) override;
    void destroyTexture(uint32_t handle) override;

    void beginFrame(Color clear) override;
    void drawQuad(uint32_t textureHandle, const Quad& quad) override;
    void setBlendMode(BlendMode mode) override;
    void endFrame() override;
    // The page's pictures are the browser's to take: no frame is kept here.
    bool readFrame(Image&) override { return false; }

    void pollEvents(std::vector<InputEvent>& out) override;
    double nowSeconds() override;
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
    Letterbox pictureIn(int canvasWidth, int canvasHeight) const;

    WebGlQuads quads_;
    bool open_ = false;
    int viewWidth_ = 0, viewHeight_ = 0;
    int designWidth_ = 0, designHeight_ = 0;
    bool hidden_ = false;
    float pixelsPerUnit_ = 1;
    std::deque<InputEvent> pending_;
};

}  // namespace engine
