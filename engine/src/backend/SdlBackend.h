#pragma once
// The desktop backend: an SDL2 window with an accelerated renderer (software
// when there is none), SDL_mixer for music and effects. While the window is
// at the design size the quads go straight to it. Once it is resized or full
// screen (F11), or a frame is to be read back, the frame is drawn at design
// size into an offscreen target and then scaled into the window with
// letterbox bars, so the game's layout never changes. A view larger than the
// screen opens in a window fitted to the screen's usable area, its design
// size kept, and is letterboxed likewise. With SDL's software renderer our
// own rasteriser draws the frame (RasterisedWindowFrame). The mouse's left
// button acts as the touch.
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <unordered_map>

#include <memory>

#include "backend/Backend.h"
#include "backend/Letterbox.h"
#include "backend/RasterisedWindowFrame.h"
#include "backend/WindowFit.h"

namespace engine {

class SdlBackend : public Backend {
public:
    SdlBackend() = default;
    ~SdlBackend() override;

    void setContextAttributes(const ContextAttributes& attributes) override { attributes_ = attributes; }
    bool openView(const std::string& title, int width, int height) override;
    bool hasView() const override { return window_ != nullptr; }
    int viewWidth() const override;
    int viewHeight() const override;
    void setDesignSize(int width, int height) override;

    uint32_t createTexture(const Image& image) override;
    uint32_t createEmptyTexture(int width, int height) override;
    bool updateTextureRows(uint32_t handle, int firstRow, int rowCount, const uint8_t* rgba) override;
    void destroyTexture(uint32_t handle) override;

    void beginFrame(Color clear) override;
    void drawQuad(uint32_t textureHandle, const Quad& quad) override;
    void setBlendMode(BlendMode mode) override;
    void endFrame() override;
    bool readFrame(Image& out) override;

    void pollEvents(std::vector<InputEvent>& out) override;
    double nowSeconds() override;
    void sleepSeconds(double s) override;

    void loadMusic(const std::string& fullPath) override;
    void playMusic(const std::string& fullPath, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void setMusicVolume(float v) override;
    void loadEffect(const std::string& fullPath) override;
    void playEffect(const std::string& fullPath) override;
    void setEffectsVolume(float v) override;

    // Shown as the window's icon, now or when the window opens.
    void setWindowIcon(const Image& icon) override;

    SDL_Window* window() const { return window_; }

private:
    // The window for a view of width x height on the screen's usable area,
    // less the window's borders.
    WindowSize windowSizeForScreen(int width, int height, int top, int left, int bottom, int right) const;
    void fitWindowWithBorders();
    // The accelerated renderer, or SDL's software one with our rasteriser
    // (RendererChoice.h); the choice goes to the event log. False when neither can be made.
    bool createRenderer();
    void applyWindowIcon();
    // True when the coming frame is to be drawn into the offscreen target.
    bool wantsOffscreenFrame() const;
    bool ensureFrameTarget();
    void updateLetterbox();
    // Once the window manager has framed the window, the fit is made again
    // with its title bar and edges counted.
    void refitBorderedWindow();
    bool fullScreen() const;
    void toggleFullScreen();
    void coverScreenByHand();
    Vec2 mouseToDesign(int x, int y) const;
    // Opens the audio device on first use; false (once reported) when there is none.
    bool audioReady();
    Mix_Music* music(const std::string& fullPath);
    Mix_Chunk* effect(const std::string& fullPath);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // Set when SDL's renderer is its software one: then textures and drawing live here.
    std::unique_ptr<RasterisedWindowFrame> rasterised_;
    // The letterboxed picture's place in the window's output pixels.
    SDL_FRect pictureInWindow() const;
    SDL_Texture* frameTarget_ = nullptr;  // the design-size picture, made when first needed
    bool drawingOffscreen_ = false;       // the frame being drawn goes to frameTarget_
    bool finishedOffscreen_ = false;      // the last finished frame is in frameTarget_
    bool readBackWanted_ = false;         // a frame was asked for: draw offscreen from now on
    int designWidth_ = 0, designHeight_ = 0;
    int viewWidth_ = 0, viewHeight_ = 0;  // the view as opened; the window may be smaller
    Image icon_;
    ContextAttributes attributes_;
    Letterbox outputBox_;  // in renderer output pixels (may differ from window points on high-DPI screens)
    Letterbox mouseBox_;   // in window coordinates, as mouse events report them
    bool minimised_ = false;
    bool bordersKnown_ = false;    // the window was fitted with its frame counted
    bool coveringScreen_ = false;  // full screen by hand, where no window manager runs
    SDL_Rect windowedBox_{};       // the window before it covered the screen
    bool touching_ = false;
    SDL_BlendMode quadBlend_ = SDL_BLENDMODE_BLEND;

    std::unordered_map<uint32_t, SDL_Texture*> textures_;
    uint32_t nextHandle_ = 1;

    enum class AudioState { Untried, Open, Unavailable };
    AudioState audio_ = AudioState::Untried;
    std::map<std::string, Mix_Music*> music_;
    std::map<std::string, Mix_Chunk*> effects_;
    int effectsVolume_ = MIX_MAX_VOLUME;
};

}  // namespace engine
