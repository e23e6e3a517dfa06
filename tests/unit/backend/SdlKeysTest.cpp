// The keyboard as the game hears it: the keys it plays with, Ctrl held or
// not, and silence for every other key.
#include "backend/SdlKeys.h"

#include <gtest/gtest.h>

#include "engine/Input.h"

namespace engine {
namespace {

TEST(SdlKeys, GameKeysWithAndWithoutCtrl) {
    const struct {
        SDL_Keycode symbol;
        Uint16 modifiers;
        int code;
    } cases[] = {
        {SDLK_LEFT, KMOD_NONE, KEY_LEFT},
        {SDLK_RIGHT, KMOD_NONE, KEY_RIGHT},
        {SDLK_UP, KMOD_NONE, KEY_UP},
        {SDLK_DOWN, KMOD_NONE, KEY_DOWN},
        {SDLK_SPACE, KMOD_NONE, KEY_SPACE},
        {SDLK_p, KMOD_NONE, KEY_P},
        {SDLK_p, KMOD_LSHIFT | KMOD_CAPS, KEY_P},  // Shift and Caps Lock make no other key
        {SDLK_z, KMOD_LCTRL, KEY_CTRL | KEY_Z},
        {SDLK_y, KMOD_RCTRL, KEY_CTRL | KEY_Y},
        {SDLK_r, KMOD_LCTRL | KMOD_LSHIFT, KEY_CTRL | KEY_R},
        {SDLK_z, KMOD_NONE, KEY_Z},
        {SDLK_ESCAPE, KMOD_NONE, KEY_BACK},
        {SDLK_BACKSPACE, KMOD_LCTRL, KEY_BACK},  // the back key whatever is held
        {SDLK_AC_BACK, KMOD_NONE, KEY_BACK},
    };
    for (const auto& c : cases) {
        const auto code = gameKeyCode(c.symbol, c.modifiers);
        ASSERT_TRUE(code.has_value()) << SDL_GetKeyName(c.symbol);
        EXPECT_EQ(*code, c.code) << SDL_GetKeyName(c.symbol) << " with modifiers " << c.modifiers;
    }
}

TEST(SdlKeys, OtherKeysAreNotTheGames) {
    for (SDL_Keycode symbol : {SDLK_a, SDLK_RETURN, SDLK_F11, SDLK_LCTRL, SDLK_TAB, SDLK_1})
        EXPECT_FALSE(gameKeyCode(symbol, KMOD_NONE).has_value()) << SDL_GetKeyName(symbol);
    EXPECT_FALSE(gameKeyCode(SDLK_a, KMOD_LCTRL).has_value());
}

}  // namespace
}  // namespace engine
