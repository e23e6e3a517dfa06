#include "LevelMode.h"

const std::vector<LevelMode>& allLevelModes() {
    static const std::vector<LevelMode> modes{LevelMode::Arcade, LevelMode::Time, LevelMode::Dark,
                                              LevelMode::Trap};
    return modes;
}

std::string modeName(LevelMode mode) {
    switch (mode) {
        case LevelMode::Arcade: return "arcade";
        case LevelMode::Time: return "time";
        case LevelMode::Dark: return "dark";
        case LevelMode::Trap: return "trap";
    }
    return "arcade";
}

std::optional<LevelMode> modeFromName(const std::string& name) {
    for (LevelMode mode : allLevelModes()) {
        if (modeName(mode) == name) return mode;
    }
    return std::nullopt;
}

std::string blockedTileName(LevelMode mode) {
    return mode == LevelMode::Trap ? "fake candy" : "brick";
}
