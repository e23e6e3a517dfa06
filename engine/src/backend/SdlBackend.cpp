/*
 * Runs the window, drawing, input and sound on SDL and SDL_mixer. openView makes the window, then
 * the renderer, then the design size; after that a frame goes through beginFrame, drawQuad and
 * endFrame. If rasterised_ exists, textures and quads go to our own rasteriser and SDL only shows
 * its picture; otherwise SDL draws, either straight into the window or into an offscreen frame
 * that endFrame scales into the letterbox. outputBox_ places the picture and mouseBox_ maps the
 * mouse back to design units. Sound is opened by the first audio call and stays silent if that
 * fails.
 */
#include "backend/SdlBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "backend/RendererChoice.h"
#include "backend/SdlKeys.h"
#include "backend/XDisplayQuery.h"
#include "backend/WindowFit.h"
#include "engine/ColourBleed.h"
#include "engine/EventLog.h"
#include "engine/Input.h"

#if defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace engine {

namespace {

// Sound libraries print pages of complaints on stderr while they look for a
// sound card that is not there. While it lives, this sends stderr to the null
// device; the game then says in one line of its own why it plays silently.
class QuietStderr {
public:
    QuietStderr() {
#if defined(__unix__)
        // Text already buffered belongs to the real stderr, so it is flushed before the descriptor
        // changes.
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        int null = open("/dev/null", O_WRONLY);
        // Redirected only when the old stderr was saved; without that copy the destructor could
        // not bring it back.
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        // After dup2 stderr holds the null device by itself, so this extra descriptor can go.
        if (null >= 0) close(null);
#endif
    }
    ~QuietStderr() {
#if defined(__unix__)
        // Whatever was written meanwhile must leave the buffer while stderr still points at the
        // null device, or it would show up after the restore.
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
#endif
    }
    // A copy would restore and close the same saved descriptor a second time.
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

SDL_FPoint toPoint(float x, float y) { return SDL_FPoint{x, y}; }

// The name the current OpenGL context's driver gives itself; empty when the
// renderer draws without OpenGL.
std::string glRendererName() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    // Looked up through SDL at run time, which needs a current context. createRenderer therefore
    // asks right after making the accelerated renderer; with no context the name is empty.
    auto getString = context ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")) : nullptr;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// Smooth scaling reaches one texel; one more for safety.
constexpr int kBleedPasses = 2;

}  // namespace

// Takes things down in order of dependence: sounds before the mixer closes, textures before the
// renderer that made them, the renderer before its window. rasterised_ is reset by hand because it
// owns a texture of that renderer; left to the member destructors it would go only after SDL_Quit.
SdlBackend::~SdlBackend() {
    for (auto& entry : effects_) Mix_FreeChunk(entry.second);
    for (auto& entry : music_) Mix_FreeMusic(entry.second);
    // Only a fully opened device is closed here; in the other states no music or effect was ever
    // loaded.
    if (audio_ == AudioState::Open) {
        Mix_HaltMusic();
        Mix_CloseAudio();
        Mix_Quit();
    }
    for (auto& entry : textures_) SDL_DestroyTexture(entry.second);
    if (frameTarget_) SDL_DestroyTexture(frameTarget_);
    rasterised_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

// Opens the window once; a second call returns true and ignores its arguments. The scaling hint
// and the OpenGL attributes come first because SDL reads them when it creates textures, windows
// and contexts. The view keeps the size asked for even when the window had to be smaller, and the
// letterbox makes up the difference.
bool SdlBackend::openView(const std::string& title, int width, int height) {
    if (window_) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "cannot start the video system: %s\n", SDL_GetError());
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // smooth scaling of sprites and of the letterboxed frame
    // The drawing surface the application asked for (an accelerated renderer
    // draws through it; if the machine cannot give it, the software renderer does).
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes_.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes_.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes_.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes_.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes_.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes_.stencil);
    // A view larger than the screen opens in a window that fits it, the design size kept.
    const WindowSize fitted = windowSizeForScreen(width, height, 0, 0, 0, 0);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, fitted.width,
                               fitted.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window_) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    fitWindowWithBorders();
    viewWidth_ = width;
    viewHeight_ = height;
    applyWindowIcon();
    if (!createRenderer()) {
        std::fprintf(stderr, "cannot create a renderer: %s\n", SDL_GetError());
        // With window_ null again, a later openView starts afresh instead of reporting success
        // without a renderer.
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    // Comes after createRenderer because it sizes the rasteriser, if there is one, and reads the
    // renderer's output size for the letterbox.
    setDesignSize(width, height);
    return true;
}

// Tries the chosen renderer and falls back to software in two cases: no accelerated renderer can
// be made, or, with nothing forced, its driver turns out to draw in software. Both cases rewrite
// `choice`, which is what leads into the software branch below.
bool SdlBackend::createRenderer() {
    // SDL answers this hint from the environment variable of the same name too, and gives null
    // when neither is set.
    const char* forced = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    RendererChoice choice = chooseWindowRenderer(forced ? forced : "", [this] { return displayOffersOnlySoftwareGl(window_); });
    std::string gl;  // the OpenGL driver's name for itself, when it draws
    if (choice.renderer == WindowRenderer::Accelerated) {
        // The -1 lets SDL take the first driver with these flags; target textures are needed for
        // the offscreen frame.
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (renderer_) gl = glRendererName();
        if (!renderer_) {
            std::fprintf(stderr, "no accelerated renderer (%s); drawing in software\n", SDL_GetError());
            choice = {WindowRenderer::Software, "no accelerated renderer"};
        } else if (!forced && namesSoftwareGl(gl)) {
            // The display offered direct rendering, but the driver draws in software after all.
            SDL_DestroyRenderer(renderer_);
            // SDL allows a window one renderer at a time, so this one is gone before the software
            // branch asks for another.
            renderer_ = nullptr;
            choice = {WindowRenderer::Software, "the OpenGL renderer is a software one (" + gl + ")"};
            // The reason above already holds the driver's name; emptied, it is not logged as the
            // OpenGL driver that draws.
            gl.clear();
        }
    }
    if (choice.renderer == WindowRenderer::Software) {
        // SDL would otherwise put an OpenGL context behind the window's
        // pixels, the very cost this path avoids.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) return false;
        // From here on the existence of this object is the switch that sends textures, quads and
        // read-backs to the rasteriser.
        rasterised_ = std::make_unique<RasterisedWindowFrame>();
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    std::vector<std::pair<std::string, std::string>> fields = {{"name", info.name ? info.name : "unknown"},
                                                                {"why", choice.reason}};
    if (!gl.empty()) fields.emplace_back("gl", gl);
    EventLog::getInstance().write("renderer", fields);
    return true;
}

// The largest area a window may take is the desktop's usable one less the borders: 1920 x 1040
// with a 30 pixel title bar and 1 pixel on the other edges leaves 1918 x 1009.
WindowSize SdlBackend::windowSizeForScreen(int width, int height, int top, int left, int bottom, int right) const {
    SDL_Rect usable{};
    // Before the window exists the first display is assumed; SDL's -1 for an unknown display also
    // becomes 0.
    const int display = window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
    // If the usable area is unknown, the size is left as asked.
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return {width, height};
    return fitWindowInside(width, height, usable.w - left - right, usable.h - top - bottom);
}

void SdlBackend::fitWindowWithBorders() {
    // The title bar and the edges the desktop draws around the window count
    // too; they are known only once the window manager has framed the window,
    // which may be a few frames after it opened (refitBorderedWindow). A
    // window that fits with them stays as it is.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) return;
    // All zeros is taken as not framed yet, so refitBorderedWindow keeps trying on later window
    // events.
    bordersKnown_ = top + left + bottom + right > 0;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const WindowSize fitted = windowSizeForScreen(w, h, top, left, bottom, right);
    // Returning here also leaves the position alone, so a window that fits does not jump.
    if (fitted.width >= w && fitted.height >= h) return;
    SDL_SetWindowSize(window_, fitted.width, fitted.height);
    // Centred in the usable area with its frame: SDL places the window's inside.
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &usable) != 0) {
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        return;
    }
    const int outerWidth = fitted.width + left + right, outerHeight = fitted.height + top + bottom;
    // For a usable width of 1920 from x = 0, a fitted width of 1700 and borders of 2 on each side,
    // the frame is 1704 wide and starts at 108, so the inside is placed at 110.
    SDL_SetWindowPosition(window_, usable.x + (usable.w - outerWidth) / 2 + left,
                          usable.y + (usable.h - outerHeight) / 2 + top);
}

// Called on each window event until the borders are known. Full screen is left out, since fitting
// would shrink a window that is meant to cover the screen. The letterbox is worked out again
// because the window may have changed size.
void SdlBackend::refitBorderedWindow() {
    if (bordersKnown_ || fullScreen()) return;
    fitWindowWithBorders();
    if (bordersKnown_) updateLetterbox();
}

bool SdlBackend::fullScreen() const {
    // SDL's flags know nothing of a window that coverScreenByHand stretched, so that state has its
    // own flag.
    return coveringScreen_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// May be called before the window exists: the icon is kept, and openView applies it.
void SdlBackend::setWindowIcon(const Image& icon) {
    icon_ = icon;
    applyWindowIcon();
}

void SdlBackend::applyWindowIcon() {
    // The surface below reads the pixels through a bare pointer, so their number must match the
    // claimed size exactly or SDL would read outside the buffer.
    if (!window_ || icon_.width <= 0 || icon_.height <= 0 ||
        icon_.rgba.size() != static_cast<std::size_t>(icon_.width) * icon_.height * 4) {
        return;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon_.rgba.data(), icon_.width, icon_.height, 32,
                                                              icon_.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);
    // SDL keeps its own copy of the icon, and the surface only borrowed icon_'s pixels, so freeing
    // it leaves them untouched.
    SDL_FreeSurface(surface);
}

// The view is the screen the game lays itself out on, whatever the window's size.
int SdlBackend::viewWidth() const { return window_ ? viewWidth_ : 0; }

int SdlBackend::viewHeight() const { return window_ ? viewHeight_ : 0; }

// Everything sized by the design follows it here: the offscreen frame, the rasteriser's picture
// and both letterbox boxes. Sizes that are not positive are ignored. Handing a size in before
// openView has no lasting effect, as openView sets its own.
void SdlBackend::setDesignSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    designWidth_ = width;
    designHeight_ = height;
    // The offscreen frame has the design size; a new one is made when next needed.
    if (frameTarget_) SDL_DestroyTexture(frameTarget_);
    frameTarget_ = nullptr;
    // The frame that could be read back went with the texture; without this readFrame would read
    // from a null target.
    finishedOffscreen_ = false;
    if (rasterised_) rasterised_->resize(width, height);
    updateLetterbox();
}

// The detour through a texture is spared when the picture sits in the window at scale 1 with no
// offset, unless someone has asked to read frames.
bool SdlBackend::wantsOffscreenFrame() const {
    const bool atDesignSize = outputBox_.scale == 1 && outputBox_.offsetX == 0 && outputBox_.offsetY == 0;
    return readBackWanted_ || !atDesignSize;
}

bool SdlBackend::ensureFrameTarget() {
    // A failed creation leaves frameTarget_ null, so the next frame that wants it tries again.
    if (frameTarget_) return true;
    frameTarget_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, designWidth_,
                                     designHeight_);
    if (!frameTarget_) {
        std::fprintf(stderr, "no offscreen frame (%s); drawing straight to the window\n", SDL_GetError());
        return false;
    }
    return true;
}

// Two boxes are kept because drawing counts in the renderer's output pixels and mouse events in
// window units, which SDL does not promise to be equal. Call it after any change of window or
// design size, or clicks and picture drift apart.
void SdlBackend::updateLetterbox() {
    if (!window_) return;
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_GetWindowSize(window_, &ww, &wh);
    outputBox_ = fitLetterbox(designWidth_, designHeight_, ow, oh);
    mouseBox_ = fitLetterbox(designWidth_, designHeight_, ww, wh);
}

void SdlBackend::toggleFullScreen() {
    if (!windowManagerRuns(window_)) {
        coverScreenByHand();
    } else {
        const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    // Done at once rather than left to the size event, which is seen only at the next poll.
    updateLetterbox();
}

void SdlBackend::coverScreenByHand() {
    // Without a window manager SDL's full screen would only pretend: the
    // window keeps its size and the picture is drawn for the screen's, cut
    // off. The window is moved and sized over the screen instead, and back.
    if (coveringScreen_) {
        // Puts back the position and size saved when the screen was covered.
        SDL_SetWindowPosition(window_, windowedBox_.x, windowedBox_.y);
        SDL_SetWindowSize(window_, windowedBox_.w, windowedBox_.h);
        coveringScreen_ = false;
        return;
    }
    SDL_Rect screen{};
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen) != 0) return;
    // The windowed place must be saved before the window moves; if the screen's bounds are
    // unknown, the return above leaves everything as it was.
    SDL_GetWindowPosition(window_, &windowedBox_.x, &windowedBox_.y);
    SDL_GetWindowSize(window_, &windowedBox_.w, &windowedBox_.h);
    SDL_SetWindowPosition(window_, screen.x, screen.y);
    SDL_SetWindowSize(window_, screen.w, screen.h);
    coveringScreen_ = true;
}

Vec2 SdlBackend::mouseToDesign(int x, int y) const { return windowToDesign(mouseBox_, float(x), float(y)); }

// Builds on createEmptyTexture and updateTextureRows, so both drawing paths share it. Returns 0
// when the pixel count does not match the size, or when making or filling the texture fails.
uint32_t SdlBackend::createTexture(const Image& image) {
    if (image.rgba.size() != static_cast<std::size_t>(std::max(image.width, 0)) * std::max(image.height, 0) * 4)
        return 0;
    const uint32_t handle = createEmptyTexture(image.width, image.height);
    if (handle == 0) return 0;
    bool uploaded;
    if (rasterised_) {
        uploaded = updateTextureRows(handle, 0, image.height, image.rgba.data());  // premultiplied: no rim
    } else {
        // Pictures made at run time (text) and single textures, all small;
        // the sheet arrives in bands, bled by the packer.
        std::vector<uint8_t> pixels = image.rgba;
        // Works on a copy, as the caller's image is const. Colour spreads into the transparent
        // texels so that smooth scaling does not mix a foreign colour into the edges.
        bleedIntoTransparentTexels(pixels.data(), image.width, image.height, kBleedPasses);
        uploaded = updateTextureRows(handle, 0, image.height, pixels.data());
    }
    if (!uploaded) {
        // A texture that was not filled is given back, so the caller has nothing to clean up after
        // a 0.
        destroyTexture(handle);
        return 0;
    }
    return handle;
}

// With the rasteriser active the handle is one of its own and textures_ stays empty; that is why
// updating, destroying and drawing each check rasterised_ before looking in the map.
uint32_t SdlBackend::createEmptyTexture(int width, int height) {
    if (rasterised_) return rasterised_->raster().createEmptyTexture(width, height);
    if (!renderer_ || width <= 0 || height <= 0) return 0;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        std::fprintf(stderr, "cannot create a %dx%d texture: %s\n", width, height, SDL_GetError());
        return 0;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    uint32_t handle = nextHandle_++;
    // 0 means failure here and a plain colour in drawQuad, so the counter goes from 4294967295 to
    // 1.
    if (nextHandle_ == 0) nextHandle_ = 1;
    textures_[handle] = texture;
    return handle;
}

bool SdlBackend::updateTextureRows(uint32_t handle, int firstRow, int rowCount, const uint8_t* rgba) {
    if (rasterised_) return rasterised_->raster().updateTextureRows(handle, firstRow, rowCount, rgba);
    auto it = textures_.find(handle);
    if (it == textures_.end()) return false;
    int width = 0, height = 0;
    SDL_QueryTexture(it->second, nullptr, nullptr, &width, &height);
    // Subtracting avoids the overflow that firstRow + rowCount could have. In a texture 100 rows
    // high a band of 30 may start at row 70 at the latest.
    if (!rgba || rowCount <= 0 || firstRow < 0 || firstRow > height - rowCount) return false;
    const SDL_Rect band{0, firstRow, width, rowCount};
    return SDL_UpdateTexture(it->second, &band, rgba, width * 4) == 0;
}

void SdlBackend::destroyTexture(uint32_t handle) {
    if (rasterised_) return rasterised_->raster().destroyTexture(handle);
    auto it = textures_.find(handle);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second);
    textures_.erase(it);
}

// Starts each frame with normal blending, so an additive mode left over from the last one does not
// carry on.
void SdlBackend::beginFrame(Color clear) {
    if (!renderer_) return;
    quadBlend_ = SDL_BLENDMODE_BLEND;
    if (rasterised_) {
        rasterised_->raster().setBlendMode(BlendMode::Normal);
        rasterised_->raster().clear(clear);
        return;
    }
    // Decided once per frame and remembered, so that drawQuad and endFrame agree even if the
    // letterbox or the read-back wish changes in between.
    drawingOffscreen_ = wantsOffscreenFrame() && ensureFrameTarget();
    SDL_SetRenderTarget(renderer_, drawingOffscreen_ ? frameTarget_ : nullptr);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
}

void SdlBackend::setBlendMode(BlendMode mode) {
    if (rasterised_) rasterised_->raster().setBlendMode(mode);
    quadBlend_ = mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Handle 0 draws a plain colour; an unknown handle draws nothing. The blend mode goes to the
// texture for textured quads and to the renderer for plain ones, because SDL takes it from there
// in each case.
void SdlBackend::drawQuad(uint32_t textureHandle, const Quad& quad) {
    if (!renderer_) return;
    if (rasterised_) return rasterised_->raster().drawQuad(textureHandle, quad);
    SDL_Texture* texture = nullptr;
    if (textureHandle != 0) {
        auto it = textures_.find(textureHandle);
        if (it == textures_.end()) return;
        texture = it->second;
        SDL_SetTextureBlendMode(texture, quadBlend_);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, quadBlend_);
    }
    // Design units (y up) to the frame's pixels (y down). Without the
    // offscreen frame the quads go straight into the (letterboxed) window.
    const float scale = drawingOffscreen_ ? 1.0f : outputBox_.scale;
    const float ox = drawingOffscreen_ ? 0.0f : outputBox_.offsetX;
    const float oy = drawingOffscreen_ ? 0.0f : outputBox_.offsetY;
    SDL_Vertex v[4];
    SDL_Color color{quad.color.r, quad.color.g, quad.color.b, quad.color.a};
    for (int i = 0; i < 4; ++i) {
        // Flips y about the design height. With height 800, scale 0.5 and offset 20, a corner at y
        // = 200 lands at 20 + (800 - 200) * 0.5 = 320.
        v[i].position = toPoint(ox + quad.corners[i].x * scale, oy + (designHeight_ - quad.corners[i].y) * scale);
        v[i].color = color;
        v[i].tex_coord = toPoint(quad.uv[i].x, quad.uv[i].y);
    }
    // Two triangles sharing the diagonal from corner 0 to corner 2, so the corners must come in
    // order around the quad.
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
}

SDL_FRect SdlBackend::pictureInWindow() const {
    return SDL_FRect{outputBox_.offsetX, outputBox_.offsetY, outputBox_.width, outputBox_.height};
}

// Finishes what beginFrame began. An offscreen or rasterised picture is copied into the letterbox
// over black; a frame drawn straight to the window only needs presenting.
void SdlBackend::endFrame() {
    if (!renderer_) return;
    if (drawingOffscreen_ || rasterised_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);  // the letterbox bars
        SDL_RenderClear(renderer_);
        const SDL_FRect dst = pictureInWindow();
        if (rasterised_) {
            rasterised_->present(renderer_, dst);
        } else {
            // Copied without blending, so alpha left in the frame does not let the black
            // underneath show through.
            SDL_SetTextureBlendMode(frameTarget_, SDL_BLENDMODE_NONE);
            SDL_RenderCopyF(renderer_, frameTarget_, nullptr, &dst);
        }
    }
    // Tells readFrame whether frameTarget_ holds this frame.
    finishedOffscreen_ = drawingOffscreen_;
    SDL_RenderPresent(renderer_);
}

// Can fail the first time and succeed later: a frame drawn straight to the window returns false
// but sets readBackWanted_, which makes beginFrame draw offscreen from then on. The caller tries
// again after another whole frame.
bool SdlBackend::readFrame(Image& out) {
    if (!renderer_) return false;
    if (rasterised_) {
        if (!rasterised_->hasFinishedFrame()) return false;
        rasterised_->raster().read(out);
        return true;
    }
    if (!finishedOffscreen_) {
        // A frame drawn straight to the window is gone once presented: frames
        // from now on are drawn offscreen so that the next one can be read.
        readBackWanted_ = true;
        return false;
    }
    // The offscreen frame outlives the present, so it can be read at any time.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, frameTarget_);
    out.width = designWidth_;
    out.height = designHeight_;
    out.rgba.resize(static_cast<std::size_t>(designWidth_) * designHeight_ * 4);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), designWidth_ * 4) == 0;
    // The caller's target is put back, so reading in the middle of a frame does not divert later
    // quads.
    SDL_SetRenderTarget(renderer_, previous);
    return ok;
}

// Turns SDL's queue into the game's events, appending to `out`. The left mouse button acts as a
// single finger: touching_ lets moves and the release through only after a press. minimised_ pairs
// Background with Foreground in the same way.
void SdlBackend::pollEvents(std::vector<InputEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                out.push_back({InputType::Quit, {}});
                break;
            case SDL_WINDOWEVENT:
                // Any window event may be the first after the window manager framed the window, so
                // each gives the fit another chance.
                refitBorderedWindow();
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    updateLetterbox();
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
                    minimised_ = true;
                    out.push_back({InputType::Background, {}});
                } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) &&
                           minimised_) {
                    // SDL also sends these events when the window was not minimised, so without
                    // the flag the game would get a Foreground with no Background before it.
                    minimised_ = false;
                    updateLetterbox();
                    out.push_back({InputType::Foreground, {}});
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && !touching_) {
                    touching_ = true;
                    out.push_back({InputType::TouchDown, mouseToDesign(e.button.x, e.button.y)});
                }
                break;
            case SDL_MOUSEMOTION:
                if (touching_) out.push_back({InputType::TouchMove, mouseToDesign(e.motion.x, e.motion.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && touching_) {
                    touching_ = false;
                    out.push_back({InputType::TouchUp, mouseToDesign(e.button.x, e.button.y)});
                }
                break;
            case SDL_KEYDOWN:
                // Repeats are ignored, or holding the key would flip the mode back and forth.
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) toggleFullScreen();
                break;
            case SDL_KEYUP:
                // Keys reach the game on release; those without a game code are dropped.
                if (const auto code = gameKeyCode(e.key.keysym.sym, e.key.keysym.mod))
                    out.push_back({InputType::KeyReleased, {}, *code});
                break;
            default:
                break;
        }
    }
}

double SdlBackend::nowSeconds() {
    // The frequency is fixed while the program runs, so it is asked for once. The counter has no
    // agreed zero: only differences between two readings mean anything.
    static const double frequency = double(SDL_GetPerformanceFrequency());
    return double(SDL_GetPerformanceCounter()) / frequency;
}

void SdlBackend::sleepSeconds(double s) {
    // Rounded to whole milliseconds: 0.0164 s waits 16 ms, and 0.0004 s becomes a delay of 0.
    if (s > 0) SDL_Delay(static_cast<Uint32>(std::lround(s * 1000)));
}

// --- audio ------------------------------------------------------------------

bool SdlBackend::audioReady() {
    // The device is tried once, by whichever audio call comes first; the result stands for the
    // rest of the run.
    if (audio_ == AudioState::Untried) {
        bool ok;
        {
            // Lives only in this inner block, so stderr is back before the line below reports a
            // failure.
            QuietStderr quiet;
            ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
            if (ok) {
                Mix_Init(MIX_INIT_OGG);
                // A buffer of 512 samples at 44100 Hz is about 12 ms, which keeps the delay before
                // an effect is heard short.
                ok = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 512) == 0;
            }
        }
        if (ok) {
            Mix_AllocateChannels(16);
            // Comes after the channels are allocated, since -1 reaches only those that exist; it
            // applies a volume set while the device was still closed.
            Mix_Volume(-1, effectsVolume_);
            audio_ = AudioState::Open;
        } else {
            // The game plays on silently; one line says why there is no sound.
            std::fprintf(stderr, "no audio device, playing without sound: %s\n", SDL_GetError());
            audio_ = AudioState::Unavailable;
        }
    }
    return audio_ == AudioState::Open;
}

// Loads each path once and keeps it until the destructor, so the pointer stays valid for playing.
// Null means the load failed; call it only after audioReady.
Mix_Music* SdlBackend::music(const std::string& fullPath) {
    auto it = music_.find(fullPath);
    if (it != music_.end()) return it->second;
    Mix_Music* m = Mix_LoadMUS(fullPath.c_str());
    if (!m) std::fprintf(stderr, "cannot load music %s: %s\n", fullPath.c_str(), Mix_GetError());
    // A failed load is remembered too, so a missing file is reported once, not every time.
    music_[fullPath] = m;
    return m;
}

Mix_Chunk* SdlBackend::effect(const std::string& fullPath) {
    auto it = effects_.find(fullPath);
    if (it != effects_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(fullPath.c_str());
    if (!c) std::fprintf(stderr, "cannot load sound %s: %s\n", fullPath.c_str(), Mix_GetError());
    // Failures are stored as null here too, so a missing sound is neither loaded nor reported
    // again.
    effects_[fullPath] = c;
    return c;
}

void SdlBackend::loadMusic(const std::string& fullPath) {
    if (audioReady()) music(fullPath);
}

void SdlBackend::playMusic(const std::string& fullPath, bool loop) {
    if (!audioReady()) return;
    // -1 repeats without end, 0 plays the piece once.
    if (Mix_Music* m = music(fullPath)) Mix_PlayMusic(m, loop ? -1 : 0);
}

void SdlBackend::pauseMusic() {
    if (audioReady()) Mix_PauseMusic();
}

void SdlBackend::resumeMusic() {
    if (audioReady()) Mix_ResumeMusic();
}

void SdlBackend::stopMusic() {
    if (audioReady()) Mix_HaltMusic();
}

void SdlBackend::setMusicVolume(float v) {
    // Clamped before scaling, so 1.5 is full volume and a negative value is silence.
    if (audioReady()) Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlBackend::loadEffect(const std::string& fullPath) {
    if (audioReady()) effect(fullPath);
}

void SdlBackend::playEffect(const std::string& fullPath) {
    if (!audioReady()) return;
    // Takes the first free channel; while all 16 are busy the new effect is not heard.
    if (Mix_Chunk* c = effect(fullPath)) Mix_PlayChannel(-1, c, 0);
}

void SdlBackend::setEffectsVolume(float v) {
    // Stored before the device is asked for, so the value is kept and audioReady can apply it on
    // opening. With a maximum of 128, 0.5 becomes 64.
    effectsVolume_ = static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    if (audioReady()) Mix_Volume(-1, effectsVolume_);
}

// The caller still has to open the view: without a renderer beginFrame, drawQuad and endFrame
// return without drawing.
std::unique_ptr<Backend> makeWindowBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace engine
