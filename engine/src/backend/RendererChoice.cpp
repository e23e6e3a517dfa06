/*
 * Picks the window's renderer from a forced driver name or, failing that, from what the display
 * offers; a second check judges an OpenGL driver by its own name.
 */
#include "backend/RendererChoice.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

namespace engine {

RendererChoice chooseWindowRenderer(std::string_view forcedDriver, const std::function<bool()>& displayGlIsSoftware) {
    if (forcedDriver == "software") return {WindowRenderer::Software, "SDL_RENDER_DRIVER=software"};
    // Any other name counts as accelerated: "opengl" gives the reason "SDL_RENDER_DRIVER=opengl".
    if (!forcedDriver.empty())
        return {WindowRenderer::Accelerated, "SDL_RENDER_DRIVER=" + std::string(forcedDriver)};
    if (displayGlIsSoftware()) return {WindowRenderer::Software, "the display's OpenGL is drawn in software"};
    return {WindowRenderer::Accelerated, "the display offers direct rendering"};
}

bool namesSoftwareGl(std::string_view glRenderer) {
    std::string lower(glRenderer);
    // Lowercased and searched for as a part, so "Software Rasterizer" and "llvmpipe (256 bits)"
    // both match.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (lower.find(name) != std::string::npos) return true;
    return false;
}

}  // namespace engine
