#pragma once
// The keyboard keys the game listens to, from a browser's key names
// (KeyboardEvent.key) to the engine's key codes (engine/Input.h).
#include <optional>
#include <string>

namespace engine {

// The game's code for the key, or nothing for a key the game does not use.
// Escape, Backspace and the browser's back key are the back key whatever is
// held; Ctrl adds KEY_CTRL. Letters are the letter the keyboard's layout
// gives, in either case.
std::optional<int> gameKeyCode(const std::string& key, bool ctrl);

}  // namespace engine
