#pragma once
// What the window needs to know about the X display that SDL does not say.
#include <SDL.h>

namespace engine {

// Asks the window's X display whether it can give direct rendering at all:
// without DRI3, DRI2 or the proprietary driver's own extension every OpenGL
// context on it is drawn in software. A few questions on the connection SDL
// already has, no OpenGL context (making one costs tens of milliseconds and
// megabytes). False on another video driver, so the accelerated renderer is
// tried as before.
bool displayOffersOnlySoftwareGl(SDL_Window* window);

// True when a window manager runs on the window's X display. Without one,
// nobody acts on a request for full screen: the window keeps its size while
// SDL believes it covers the screen. True on any other video driver.
bool windowManagerRuns(SDL_Window* window);

}  // namespace engine
