// The keyboard as the game hears it in a browser: the page's key names of the
// keys it plays with, Ctrl held or not, and silence for every other key.
#include "backend/web/WebKeys.h"

#include <gtest/gtest.h>

#include "engine/Input.h"

namespace engine {
namespace {

TEST(WebKeys, GameKeysWithAndWithoutCtrl) {
    const struct {
        const char* key;
        bool ctrl;
        int code;
    } cases[] = {
        {"ArrowLeft", false, KEY_LEFT},
        {"ArrowRight", false, KEY_RIGHT},
        {"ArrowUp", false, KEY_UP},
        {"ArrowDown", false, KEY_DOWN},
        {" ", false, KEY_SPACE},
        {"p", false, KEY_P},
        {"P", false, KEY_P},  // Shift or Caps Lock make no other key
        {"z", true, KEY_CTRL | KEY_Z},
        {"Y", true, KEY_CTRL | KEY_Y},
        {"r", true, KEY_CTRL | KEY_R},
        {"z", false, KEY_Z},
        {"Escape", false, KEY_BACK},
        {"Backspace", true, KEY_BACK},  // the back key whatever is held
        {"BrowserBack", false, KEY_BACK},
    };
    for (const auto& c : cases) {
        const auto code = gameKeyCode(c.key, c.ctrl);
        ASSERT_TRUE(code.has_value()) << '"' << c.key << '"';
        EXPECT_EQ(*code, c.code) << '"' << c.key << "\" with Ctrl " << c.ctrl;
    }
}

TEST(WebKeys, OtherKeysAreNotTheGames) {
    for (const char* key : {"a", "Enter", "F11", "Control", "Tab", "1", "", "Dead", "pp"})
        EXPECT_FALSE(gameKeyCode(key, false).has_value()) << '"' << key << '"';
    EXPECT_FALSE(gameKeyCode("a", true).has_value());
}

}  // namespace
}  // namespace engine
