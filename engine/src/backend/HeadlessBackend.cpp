/*
 * Stands in for a window by recording quads, textures, input and audio calls in memory. Between
 * beginFrame and endFrame quads collect in one frame record; endFrame swaps it with the finished
 * record, which readFrame draws on demand. Because that drawing can happen long after the quads
 * were issued, destroyed textures stay alive until the finished record no longer names them.
 * Without rendering, the drawing calls leave no frame and textures are only handed distinct
 * handles.
 */
#include "backend/HeadlessBackend.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

namespace engine {

namespace {
std::string volumeText(const char* call, float v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s %.3g", call, v);
    return buf;
}
}  // namespace

HeadlessBackend::HeadlessBackend(bool render) : render_(render) {}

void HeadlessBackend::injectEvent(const InputEvent& event) { pending_.push_back(event); }

bool HeadlessBackend::openView(const std::string&, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    hasView_ = true;
    viewWidth_ = width;
    viewHeight_ = height;
    setDesignSize(width, height);
    return true;
}

// Resizing also drops the finished frame, so readFrame returns false until another endFrame.
void HeadlessBackend::setDesignSize(int width, int height) {
    // The offscreen target is the design size: screenshots show design units 1:1.
    if (render_) raster_.resize(width, height);
    hasFinished_ = false;
    finishedRasterised_ = false;
}

uint32_t HeadlessBackend::createTexture(const Image& image) {
    if (render_) return raster_.createTexture(image);
    // Even with no pixels kept, the byte count must match the size: a 2 x 2 image needs exactly 16
    // bytes, otherwise the handle is 0.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        return 0;
    }
    return nextPlainHandle_++;
}

uint32_t HeadlessBackend::createEmptyTexture(int width, int height) {
    if (render_) return raster_.createEmptyTexture(width, height);
    return width > 0 && height > 0 ? nextPlainHandle_++ : 0;
}

bool HeadlessBackend::updateTextureRows(uint32_t handle, int firstRow, int rowCount, const uint8_t* rgba) {
    // Without rendering nothing keeps the pixels; the rows are taken as they come.
    return render_ ? raster_.updateTextureRows(handle, firstRow, rowCount, rgba) : handle != 0;
}

void HeadlessBackend::destroyTexture(uint32_t handle) {
    // A handle enters the list once at most; a duplicate would be destroyed twice and make
    // textureCount subtract it twice.
    if (render_ && raster_.hasTexture(handle) && std::find(retired_.begin(), retired_.end(), handle) == retired_.end())
        retired_.push_back(handle);
}

// Looks only at the finished frame, so it has to run when no other recorded frame holds commands,
// as at the end of endFrame.
void HeadlessBackend::freeRetiredTextures() {
    if (retired_.empty()) return;
    std::unordered_set<uint32_t> inUse;
    for (const DrawCommand& c : finished_.commands) inUse.insert(c.texture);
    std::erase_if(retired_, [&](uint32_t handle) {
        if (inUse.count(handle)) return false;
        raster_.destroyTexture(handle);
        return true;
    });
}

void HeadlessBackend::beginFrame(Color clear) {
    if (!render_) return;
    building_.clear = clear;
    building_.commands.clear();
    blend_ = BlendMode::Normal;
}

void HeadlessBackend::drawQuad(uint32_t textureHandle, const Quad& quad) {
    if (render_) building_.commands.push_back({textureHandle, quad, blend_});
}

void HeadlessBackend::setBlendMode(BlendMode mode) { blend_ = mode; }

void HeadlessBackend::endFrame() {
    if (!render_) return;
    // The swap comes before freeRetiredTextures so that a texture drawn and then destroyed within
    // this same frame is found in use and survives for readFrame. It also lets both command lists
    // reuse their storage.
    std::swap(building_, finished_);
    building_.commands.clear();
    hasFinished_ = true;
    finishedRasterised_ = false;
    freeRetiredTextures();
}

bool HeadlessBackend::readFrame(Image& out) {
    if (!render_ || !hasFinished_) return false;
    rasteriseFinished();
    raster_.read(out);
    return true;
}

// Replays the commands in recorded order, each with the blend mode that was current when it was
// issued. Repeated reads of one frame reuse the pixels already drawn.
void HeadlessBackend::rasteriseFinished() {
    if (finishedRasterised_) return;
    raster_.clear(finished_.clear);
    for (const DrawCommand& c : finished_.commands) {
        raster_.setBlendMode(c.blend);
        raster_.drawQuad(c.texture, c.quad);
    }
    finishedRasterised_ = true;
}

void HeadlessBackend::pollEvents(std::vector<InputEvent>& out) {
    // Events are appended after whatever the caller's list holds, in the order they were injected,
    // and each is delivered once.
    out.insert(out.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

void HeadlessBackend::recordAudio(std::string call) {
    // At the limit the oldest call makes room, so the list never exceeds kAudioCallsKept.
    if (audioCalls_.size() == kAudioCallsKept) audioCalls_.pop_front();
    audioCalls_.push_back(std::move(call));
}

void HeadlessBackend::loadMusic(const std::string& fullPath) { recordAudio("loadMusic " + fullPath); }
void HeadlessBackend::playMusic(const std::string& fullPath, bool loop) {
    recordAudio("playMusic " + fullPath + (loop ? " loop" : " once"));
}
void HeadlessBackend::pauseMusic() { recordAudio("pauseMusic"); }
void HeadlessBackend::resumeMusic() { recordAudio("resumeMusic"); }
void HeadlessBackend::stopMusic() { recordAudio("stopMusic"); }
void HeadlessBackend::setMusicVolume(float v) { recordAudio(volumeText("setMusicVolume", v)); }
void HeadlessBackend::loadEffect(const std::string& fullPath) { recordAudio("loadEffect " + fullPath); }
void HeadlessBackend::playEffect(const std::string& fullPath) { recordAudio("playEffect " + fullPath); }
void HeadlessBackend::setEffectsVolume(float v) { recordAudio(volumeText("setEffectsVolume", v)); }

void injectEvent(Backend& backend, const InputEvent& event) {
    if (auto* headless = dynamic_cast<HeadlessBackend*>(&backend)) headless->injectEvent(event);
}

std::unique_ptr<Backend> makeHeadlessBackend(bool render) { return std::make_unique<HeadlessBackend>(render); }

}  // namespace engine
