#include "rules/GameModes.h"

const std::array<GameMode, 4>& gameModes() {
    static const std::array<GameMode, 4> modes = {{
        {ModeId::Arcade, "arcade", "Maps/arcade/", "Arcade", "GamingArcade", false},
        {ModeId::Time, "time", "Maps/time/", "Time", "GamingTime", true},
        {ModeId::Dark, "dark", "Maps/dark/", "Dark", "GamingDark", true},
        {ModeId::Trap, "trap", "Maps/trap/", "Trap", "GamingTrap", true},
    }};
    return modes;
}

const GameMode& gameMode(ModeId id) {
    return gameModes()[static_cast<std::size_t>(id)];
}

const GameMode* findModeByKey(const std::string& key) {
    for (const GameMode& mode : gameModes())
        if (key == mode.key) return &mode;
    return nullptr;
}

const GameMode* findModeByFolder(const std::string& mapFolder) {
    for (const GameMode& mode : gameModes())
        if (mapFolder == mode.mapFolder) return &mode;
    return nullptr;
}

const GameMode& modeForFolder(const std::string& mapFolder) {
    const GameMode* mode = findModeByFolder(mapFolder);
    return mode ? *mode : gameMode(ModeId::Trap);
}

std::string modeCaption(const std::string& mapFolder) {
    const GameMode* mode = findModeByFolder(mapFolder);
    return mode ? mode->caption : "";
}
