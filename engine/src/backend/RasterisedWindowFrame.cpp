/*
 * Copies the rasteriser's finished pixels into one streamed SDL texture, then copies that into the
 * window. The texture is made on demand at the raster's size, so resize drops it and the next
 * present makes a new one.
 */
#include "backend/RasterisedWindowFrame.h"
#include "engine/Log.h"

#include <cstdio>
#include <cstring>

namespace engine {

RasterisedWindowFrame::~RasterisedWindowFrame() {
    if (picture_) SDL_DestroyTexture(picture_);
}

void RasterisedWindowFrame::resize(int width, int height) {
    raster_.resize(width, height);
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ = nullptr;
    finished_ = false;
}

bool RasterisedWindowFrame::present(SDL_Renderer* renderer, const SDL_FRect& destination) {
    const int width = raster_.width(), height = raster_.height();
    if (!picture_) {
        picture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!picture_) {
            logFormat(LogCategory::Render, "cannot show the frame: %s", SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(picture_, nullptr, &pixels, &pitch) != 0) return false;
    // SDL may pad its rows, so the pitch from the lock spaces them, not width * 4.
    raster_.readInto(static_cast<uint8_t*>(pixels), pitch);
    SDL_UnlockTexture(picture_);
    // Set before the window copy, so the frame counts as finished even if that copy fails.
    finished_ = true;
    return SDL_RenderCopyF(renderer, picture_, nullptr, &destination) == 0;
}

}  // namespace engine
