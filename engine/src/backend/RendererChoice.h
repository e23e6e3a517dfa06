#pragma once
// Which of SDL's renderers draws the window. Where the display's OpenGL is a
// software one (virtual machines, remote desktops, a virtual X screen), our
// own rasteriser shown through SDL's software renderer costs less than the
// OpenGL driver: it draws the same frame with less CPU, starts as fast and
// peaks at well under the memory. Anywhere else the accelerated renderer
// draws. SDL_RENDER_DRIVER, when set, is always obeyed.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class WindowRenderer { Accelerated, Software };

struct RendererChoice {
    WindowRenderer renderer = WindowRenderer::Accelerated;
    std::string reason;  // for the event log: why this renderer
};

// The choice before any renderer exists. `forcedDriver` is SDL_RENDER_DRIVER
// (empty when unset); `displayGlIsSoftware` asks whether the display can only
// give a software OpenGL (XDisplayQuery.h), and is asked only when nothing is forced.
RendererChoice chooseWindowRenderer(std::string_view forcedDriver, const std::function<bool()>& displayGlIsSoftware);

// True when the OpenGL renderer string names a software rasteriser
// (llvmpipe, softpipe, swrast, "Software Rasterizer").
bool namesSoftwareGl(std::string_view glRenderer);

}  // namespace engine
