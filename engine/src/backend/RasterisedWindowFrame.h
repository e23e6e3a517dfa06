#pragma once
// The frame of a window whose only renderer is SDL's software one. That
// renderer reads past the end of its target when it draws triangles (SDL
// 2.26 crashes on the first frame of a 1280 x 720 window), so the quads are
// drawn by our own rasteriser, the same that draws headless screenshots, and
// SDL only shows the finished picture: one streamed texture copied into the
// window, letterboxed like any frame.
#include <SDL.h>

#include "backend/SoftwareRasterizer.h"

namespace engine {

class RasterisedWindowFrame {
public:
    RasterisedWindowFrame() = default;
    ~RasterisedWindowFrame();
    RasterisedWindowFrame(const RasterisedWindowFrame&) = delete;
    RasterisedWindowFrame& operator=(const RasterisedWindowFrame&) = delete;

    // The textures and the frame being drawn.
    SoftwareRasterizer& raster() { return raster_; }
    void resize(int width, int height);
    // Shows the finished frame in `destination` (window pixels); false, with
    // a line on stderr, when the picture could not reach the renderer.
    bool present(SDL_Renderer* renderer, const SDL_FRect& destination);
    bool hasFinishedFrame() const { return finished_; }

private:
    SoftwareRasterizer raster_;
    SDL_Texture* picture_ = nullptr;  // made with the renderer on the first present
    bool finished_ = false;
};

}  // namespace engine
