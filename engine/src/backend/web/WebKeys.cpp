/*
 * Looks a browser's key name up in a fixed table and adds the Ctrl flag to the keys that take it.
 */
#include "backend/web/WebKeys.h"

#include <map>

#include "engine/Input.h"

namespace engine {

std::optional<int> gameKeyCode(const std::string& key, bool ctrl) {
    static const std::map<std::string, int> kKeys = {
        {"Escape", KEY_BACK},    {"Backspace", KEY_BACK},   {"BrowserBack", KEY_BACK},
        {"ArrowLeft", KEY_LEFT}, {"ArrowRight", KEY_RIGHT}, {"ArrowUp", KEY_UP},
        {"ArrowDown", KEY_DOWN}, {" ", KEY_SPACE},          {"p", KEY_P},
        {"r", KEY_R},            {"y", KEY_Y},              {"z", KEY_Z},
    };
    // Only a single capital letter is lowered: "P" becomes "p", while "Escape" keeps its capital,
    // which the table's entry needs.
    const std::string name = key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z' ? std::string(1, char(key[0] - 'A' + 'a')) : key;
    const auto it = kKeys.find(name);
    if (it == kKeys.end()) return std::nullopt;
    if (it->second == KEY_BACK) return KEY_BACK;
    return ctrl ? it->second | KEY_CTRL : it->second;
}

}  // namespace engine
