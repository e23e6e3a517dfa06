#include "backend/XDisplayQuery.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <initializer_list>

namespace engine {

namespace {

// The X display SDL talks to for this window; null on another video driver.
Display* displayOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    return info.info.x11.display;
}

}  // namespace

bool displayOffersOnlySoftwareGl(SDL_Window* window) {
    Display* display = displayOf(window);
    if (!display) return false;
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        if (XQueryExtension(display, extension, &opcode, &event, &error)) return false;
    }
    return true;
}

bool windowManagerRuns(SDL_Window* window) {
    Display* display = displayOf(window);
    if (!display) return true;
    // A window manager that follows the desktop conventions names its own
    // window in this property of the root window.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* value = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &remaining, &value);
    const bool found = status == Success && type == XA_WINDOW && count == 1;
    if (value) XFree(value);
    return found;
}

}  // namespace engine
