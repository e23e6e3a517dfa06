/*
 * A stateless switch maps an SDL key symbol to an engine key code, and modifiers count only once a
 * key has matched.
 */
#include "backend/SdlKeys.h"

#include "engine/Input.h"

namespace engine {

std::optional<int> gameKeyCode(SDL_Keycode symbol, Uint16 modifiers) {
    int code = 0;
    switch (symbol) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            // Returning here skips the Ctrl step below, so Ctrl+Backspace still gives plain
            // KEY_BACK.
            return KEY_BACK;
        case SDLK_LEFT: code = KEY_LEFT; break;
        case SDLK_RIGHT: code = KEY_RIGHT; break;
        case SDLK_UP: code = KEY_UP; break;
        case SDLK_DOWN: code = KEY_DOWN; break;
        case SDLK_SPACE: code = KEY_SPACE; break;
        case SDLK_p: code = KEY_P; break;
        case SDLK_r: code = KEY_R; break;
        case SDLK_y: code = KEY_Y; break;
        case SDLK_z: code = KEY_Z; break;
        default:
            return std::nullopt;
    }
    // KMOD_CTRL masks both the left and right Ctrl bits, so either key counts.
    return (modifiers & KMOD_CTRL) ? code | KEY_CTRL : code;
}

}  // namespace engine
