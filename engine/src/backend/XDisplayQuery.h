#pragma once
// What the window needs to know about the X display that SDL does not say.
#include <SDL.h>

namespace engine {

// Asks the X display (DISPLAY) whether it can give direct rendering at all:
// without DRI3, DRI2 or the proprietary driver's own extension every OpenGL
// context on it is drawn in software. One short connection of its own and a
// few round trips, no OpenGL context (making one costs tens of milliseconds
// and megabytes). False when there is no X display to ask (another video
// driver), so the accelerated renderer is tried as before.
bool displayOffersOnlySoftwareGl();

// True when a window manager runs on the window's X display. Without one,
// nobody acts on a request for full screen: the window keeps its size while
// SDL believes it covers the screen. True on any other video driver.
bool windowManagerRuns(SDL_Window* window);

}  // namespace engine
