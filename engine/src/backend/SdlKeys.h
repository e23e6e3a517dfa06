#pragma once
// The keyboard keys the game listens to, from SDL's key symbols to the
// engine's key codes (engine/Input.h). Kept apart from the window so that the
// table can be checked without one.
#include <SDL.h>

#include <optional>

namespace engine {

// The game's code for a released key with the modifiers held at the time, or
// nothing for a key the game does not use. Escape, Backspace and a device's
// back button are the back key whatever the modifiers; Ctrl adds KEY_CTRL.
std::optional<int> gameKeyCode(SDL_Keycode symbol, Uint16 modifiers);

}  // namespace engine
