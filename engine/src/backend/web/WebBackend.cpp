/*
 * Joins the engine's backend interface to the page: drawing goes to quads_, sound and canvas calls
 * go to the page's JavaScript, and input comes back through two exported C functions. Those
 * functions reach the running object through liveBackend(), and it queues their events in pending_
 * until pollEvents hands them over. openView has to succeed before beginFrame does anything.
 * Drawing and input both get their letterbox from pictureIn, so a touch is mapped by the same
 * arithmetic that places the picture.
 */
#include "backend/web/WebBackend.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "backend/web/PageCalls.h"
#include "backend/web/WebKeys.h"

namespace engine {

namespace {

constexpr const char* kCanvas = "#canvas";

// The page's events go to the backend of the running game, if there is one.
WebBackend*& liveBackend() {
    static WebBackend* backend = nullptr;
    return backend;
}

}  // namespace

WebBackend::WebBackend() { liveBackend() = this; }

WebBackend::~WebBackend() {
    // Cleared only if the entry is still this object: a backend made later has put itself there
    // and must go on receiving events.
    if (liveBackend() == this) liveBackend() = nullptr;
}

bool WebBackend::openView(const std::string&, int width, int height) {
    if (open_) return true;
    if (width <= 0 || height <= 0) return false;
    if (!web_canvas_open(kCanvas)) {
        std::fprintf(stderr, "the page has no canvas %s\n", kCanvas);
        return false;
    }
    if (!quads_.open(kCanvas)) return false;
    open_ = true;
    viewWidth_ = width;
    viewHeight_ = height;
    // pictureIn reads the design size, so it is set before the first scale is worked out. That way
    // textPixelsPerUnit has a real value before any frame has begun.
    setDesignSize(width, height);
    int canvasWidth = 0, canvasHeight = 0;
    web_canvas_fit(&canvasWidth, &canvasHeight);
    pixelsPerUnit_ = pictureIn(canvasWidth, canvasHeight).scale;
    return true;
}

void WebBackend::setDesignSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    designWidth_ = width;
    designHeight_ = height;
}

Letterbox WebBackend::pictureIn(int canvasWidth, int canvasHeight) const {
    return fitLetterbox(designWidth_, designHeight_, canvasWidth, canvasHeight);
}

uint32_t WebBackend::createTexture(const Image& image) {
    // The byte count must match exactly, since updateRows reads width * height * 4 bytes from a
    // bare pointer: a 2x3 image needs 24. The cast makes the product a std::size_t before it can
    // overflow int.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        return 0;
    }
    const uint32_t handle = quads_.createTexture(image.width, image.height);
    // If the upload fails the new texture is destroyed again, so a caller that gets 0 has nothing
    // to free.
    if (handle != 0 && !quads_.updateRows(handle, 0, image.height, image.rgba.data())) {
        quads_.destroyTexture(handle);
        return 0;
    }
    return handle;
}

uint32_t WebBackend::createEmptyTexture(int width, int height) { return quads_.createTexture(width, height); }

bool WebBackend::updateTextureRows(uint32_t handle, int firstRow, int rowCount, const uint8_t* rgba) {
    return quads_.updateRows(handle, firstRow, rowCount, rgba);
}

void WebBackend::destroyTexture(uint32_t handle) { quads_.destroyTexture(handle); }

void WebBackend::beginFrame(Color clear) {
    if (!open_) return;
    int width = 0, height = 0;
    // The canvas is measured anew for each frame, so a resized page changes the letterbox and the
    // text scale from the next frame on.
    web_canvas_fit(&width, &height);
    const Letterbox picture = pictureIn(width, height);
    pixelsPerUnit_ = picture.scale;
    quads_.beginFrame(width, height, picture, clear);
}

void WebBackend::drawQuad(uint32_t textureHandle, const Quad& quad) { quads_.drawQuad(textureHandle, quad); }

void WebBackend::setBlendMode(BlendMode mode) { quads_.setBlendMode(mode); }

void WebBackend::endFrame() { quads_.endFrame(); }

void WebBackend::receive(WebInputKind kind, float x, float y, int canvasWidth, int canvasHeight) {
    // Uses the canvas size sent with the event, as the canvas may have another size by the time
    // the queue is read.
    const Vec2 at = windowToDesign(pictureIn(canvasWidth, canvasHeight), x, y);
    switch (kind) {
    case WebInputKind::Down:
        pending_.push_back({InputType::TouchDown, at});
        break;
    case WebInputKind::Move:
        pending_.push_back({InputType::TouchMove, at});
        break;
    case WebInputKind::Up:
        pending_.push_back({InputType::TouchUp, at});
        break;
    case WebInputKind::Background:
    case WebInputKind::Foreground: {
        const bool hidden = kind == WebInputKind::Background;
        // A repeated report of the same state is dropped, so the game sees Background and
        // Foreground strictly in turn, Background first because hidden_ starts false.
        if (hidden == hidden_) break;
        hidden_ = hidden;
        pending_.push_back({hidden ? InputType::Background : InputType::Foreground, {}});
        break;
    }
    }
}

void WebBackend::receiveKey(int code) { pending_.push_back({InputType::KeyReleased, {}, code}); }

void WebBackend::pollEvents(std::vector<InputEvent>& out) {
    // Events are added behind whatever out already holds, in their order of arrival.
    out.insert(out.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

double WebBackend::nowSeconds() { return emscripten_get_now() / 1000.0; }

void WebBackend::loadMusic(const std::string& fullPath) { web_audio_load(fullPath.c_str()); }
void WebBackend::playMusic(const std::string& fullPath, bool loop) { web_audio_play_music(fullPath.c_str(), loop); }
void WebBackend::pauseMusic() { web_audio_pause_music(); }
void WebBackend::resumeMusic() { web_audio_resume_music(); }
void WebBackend::stopMusic() { web_audio_stop_music(); }
void WebBackend::setMusicVolume(float v) { web_audio_music_volume(std::clamp(v, 0.0f, 1.0f)); }
void WebBackend::loadEffect(const std::string& fullPath) { web_audio_load(fullPath.c_str()); }
void WebBackend::playEffect(const std::string& fullPath) { web_audio_play_effect(fullPath.c_str()); }
void WebBackend::setEffectsVolume(float v) { web_audio_effects_volume(std::clamp(v, 0.0f, 1.0f)); }

std::unique_ptr<Backend> makeWindowBackend() { return std::make_unique<WebBackend>(); }

}  // namespace engine

// The page's input (web_canvas.js), for the next frame.
extern "C" EMSCRIPTEN_KEEPALIVE void sugartrail_web_input(int kind, float x, float y, int canvasWidth,
                                                          int canvasHeight) {
    using engine::WebInputKind;
    // The number comes from JavaScript, so it is checked before the cast: Down is 0 and Foreground
    // is 4, so -1 or 5 is dropped.
    if (kind < int(WebInputKind::Down) || kind > int(WebInputKind::Foreground)) return;
    if (engine::WebBackend* backend = engine::liveBackend())
        backend->receive(static_cast<WebInputKind>(kind), x, y, canvasWidth, canvasHeight);
}

// A key of the page's keyboard (KeyboardEvent.key), pressed or released with
// Ctrl (or a Mac's Cmd) held or not. Returns 1 when the game listens to it:
// then the page leaves it to the game. A released key goes to the next frame.
extern "C" EMSCRIPTEN_KEEPALIVE int sugartrail_web_key(const char* key, int ctrl, int released) {
    const std::optional<int> code = engine::gameKeyCode(key ? key : "", ctrl != 0);
    if (!code) return 0;
    // A press queues nothing but still returns 1, so the page leaves both halves of the keystroke
    // to the game. The answer depends on the key alone, not on a backend being there.
    if (engine::WebBackend* backend = engine::liveBackend(); backend && released) backend->receiveKey(*code);
    return 1;
}
