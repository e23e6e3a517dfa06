#pragma once
// The one seam between the engine and the machine: a window or offscreen
// target with a renderer, an audio device, input events and a clock.
// Implementations: SdlBackend (desktop window, SDL_mixer audio), WebBackend
// (a browser page's canvas, WebGL and Web Audio; backend/web/) and
// HeadlessBackend (offscreen software renderer, no audio device).
// Nothing above engine/ includes this header.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/PackedPicture.h"
#include "engine/Renderer.h"
#include "engine/Types.h"

namespace engine {

// Decoded RGBA8 pixels, top row first, not premultiplied.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

enum class InputType { TouchDown, TouchMove, TouchUp, KeyReleased, Quit, Background, Foreground };
struct InputEvent {
    InputType type;
    Vec2 location;  // design units, y up (the backend undoes letterboxing)
    int keyCode = 0;
};

// How a quad's colour combines with what is already drawn. Normal is
// premultiplied "source over"; Additive adds light (fire, sparks).
enum class BlendMode { Normal, Additive };

struct TextStyle {
    std::string fontPath;  // full path of a .ttf file
    float size = 12;
    int boxWidth = 0, boxHeight = 0;  // 0 = fit the text
    int hAlign = 0, vAlign = 0;       // 0 left/top, 1 centre, 2 right/bottom
    Color color = Color::white();
    bool shadow = false;
    Color shadowColor = Color::black();
    // Shadow offset in design units (y up: a positive dy lifts it) and blur
    // radius in pixels. A fitted picture grows to hold the shadow; a box clips it.
    int shadowDx = 0, shadowDy = 0, shadowBlur = 0;
};

class Backend {
public:
    virtual ~Backend() = default;

    // View. The design size is fixed at launch; a resized window letterboxes it.
    // The bit depths the application asks for are handed over before the view
    // opens; a backend that draws in memory has no use for them.
    virtual void setContextAttributes(const ContextAttributes& attributes) { (void)attributes; }
    virtual bool openView(const std::string& title, int width, int height) = 0;
    virtual bool hasView() const = 0;
    virtual int viewWidth() const = 0;
    virtual int viewHeight() const = 0;
    virtual void setDesignSize(int width, int height) = 0;
    // The screen's pixels per design unit where the picture is drawn (a page's
    // canvas on a phone has two or three): labels set their text at that
    // resolution, so that it is as sharp as the screen. One where the picture
    // is drawn at the design size.
    virtual float textPixelsPerUnit() const { return 1; }
    // The picture a desktop shows for the window (title bar, task bar); a
    // backend without a window ignores it.
    virtual void setWindowIcon(const Image& icon) { (void)icon; }

    // Textures.
    virtual uint32_t createTexture(const Image& image) = 0;  // 0 on failure
    // A texture whose pixels arrive later, a band of rows at a time: a large
    // sheet is decoded band by band, so its pixels never sit in memory whole
    // beside the texture. Every row is written before the texture is drawn.
    // 0 on failure.
    virtual uint32_t createEmptyTexture(int width, int height) = 0;
    // Writes `rowCount` rows of straight RGBA, as wide as the texture, from
    // `firstRow` down; false when the handle is unknown or the rows do not fit.
    virtual bool updateTextureRows(uint32_t handle, int firstRow, int rowCount, const uint8_t* rgba) = 0;
    // A texture from a packed picture (engine/PackedPicture.h) whose header
    // gave this size. The default decodes it at once, a band of rows at a
    // time, into createEmptyTexture and updateTextureRows. A backend that may
    // never draw it (headless runs mostly take no screenshot) can keep the
    // bytes and decode them when it first draws. 0, with the reason in
    // `error`, when the picture is damaged or the upload fails.
    virtual uint32_t createPackedTexture(std::string packed, int width, int height, std::string& error);
    // True when createPackedTexture only keeps the bytes (so it costs nothing
    // to do at once); the texture cache then needs no PackedTextureUpload.
    virtual bool keepsPackedTexturesUntilDrawn() const { return false; }
    virtual void destroyTexture(uint32_t handle) = 0;

    // Drawing of one frame.
    virtual void beginFrame(Color clear) = 0;
    // Texture coordinates: (0, 0) is the image's top-left texel corner, (1, 1)
    // its bottom-right. The quad's colour tints the texels and its alpha is the
    // opacity. Handle 0 draws the plain colour.
    virtual void drawQuad(uint32_t textureHandle, const Quad& quad) = 0;
    // Blend mode of the quads that follow; every frame starts with Normal.
    virtual void setBlendMode(BlendMode mode) { (void)mode; }
    virtual void endFrame() = 0;  // presents on a window
    // The last finished frame at design size (for screenshots); false when not
    // rendering. A window that draws straight to the screen keeps no copy of
    // its frames: the first read asks it to, and is false until the next frame.
    virtual bool readFrame(Image& out) = 0;

    // Input and time.
    virtual void pollEvents(std::vector<InputEvent>& out) = 0;
    virtual double nowSeconds() = 0;  // monotonic
    virtual void sleepSeconds(double s) = 0;

    // Audio. Volumes are fractions 0..1. A backend without a sound device
    // (or a test's fake) keeps these defaults and hears nothing.
    virtual void loadMusic(const std::string& fullPath) { (void)fullPath; }
    virtual void playMusic(const std::string& fullPath, bool loop) { (void)fullPath, (void)loop; }
    virtual void pauseMusic() {}
    virtual void resumeMusic() {}
    virtual void stopMusic() {}
    virtual void setMusicVolume(float v) { (void)v; }
    virtual void loadEffect(const std::string& fullPath) { (void)fullPath; }
    virtual void playEffect(const std::string& fullPath) { (void)fullPath; }
    virtual void setEffectsVolume(float v) { (void)v; }
};

// A packed picture on its way into a texture of `backend`, a step at a time
// (a frame's share of the work each), so that no frame waits for all of it.
// The texture is made by the first step, then bands are unpacked and
// uploaded while one more band still fits in the step's time.
class PackedTextureUpload {
public:
    PackedTextureUpload(Backend& backend, std::string packed, int width, int height);
    ~PackedTextureUpload();  // a texture not handed over is destroyed
    PackedTextureUpload(const PackedTextureUpload&) = delete;
    PackedTextureUpload& operator=(const PackedTextureUpload&) = delete;

    // Works for at most about `budgetSeconds` (at least one piece of work);
    // true once the texture is whole or the upload has failed.
    bool step(double budgetSeconds);
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    // The finished texture, handed over to the caller; 0 before or on failure.
    uint32_t takeHandle();

private:
    Backend& backend_;
    PackedPictureReader reader_;
    std::string packed_;  // until the first step opens it
    int width_, height_, bandRows_;
    uint32_t handle_ = 0;
    bool done_ = false;
    std::string error_;
};

// Image and font services that do not need a window (shared by the window's
// backend and the headless one).
// The largest side of a picture the engine decodes or a sprite sheet may name.
constexpr int kLargestPictureSide = 8192;
// PNG or JPEG, told apart by their signatures; any other bytes are refused.
bool decodeImage(const std::string& bytes, Image& out, std::string& error);
bool encodePng(const Image& image, const std::string& fullPath);
// Text breaks at '\n' and, with a box width, between words. The picture is
// the box, or the text's own size when there is no box (at least 1 x 1).
bool renderText(const std::string& text, const TextStyle& style, Image& out, std::string& error);
// Size of the picture renderText would make, without rasterising it.
bool measureText(const std::string& text, const TextStyle& style, int& width, int& height);

// The platform's window: an SDL window on the desktop, the page's canvas in a browser.
std::unique_ptr<Backend> makeWindowBackend();
std::unique_ptr<Backend> makeHeadlessBackend(bool render);

}  // namespace engine
