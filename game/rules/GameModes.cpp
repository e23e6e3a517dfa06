/*
 * Keeps one table of modes and answers lookups by id, key or folder from it. The two find
 * functions return null on no match; modeForFolder turns that null into an exception and
 * modeCaption into an empty string.
 */
#include "rules/GameModes.h"

#include <stdexcept>

#include "rules/ScoreRules.h"

const std::array<GameMode, 4>& gameModes() {
    // Rows must stay in ModeId order, since gameMode uses the id as an index: Dark is 2, so it
    // reads the third row. Being static, the table outlives every pointer and reference handed
    // out.
    static const std::array<GameMode, 4> modes = {{
        {ModeId::Arcade, "arcade", "Maps/arcade/", "Arcade", "GamingArcade", false, board::arcadeStars},
        {ModeId::Time, "time", "Maps/time/", "Time", "GamingTime", true, board::timeStars},
        {ModeId::Dark, "dark", "Maps/dark/", "Dark", "GamingDark", true, board::darkStars},
        {ModeId::Trap, "trap", "Maps/trap/", "Trap", "GamingTrap", true, board::trapStars},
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
    if (!mode) throw std::invalid_argument("no game mode plays the map folder \"" + mapFolder + "\"");
    return *mode;
}

std::string modeCaption(const std::string& mapFolder) {
    const GameMode* mode = findModeByFolder(mapFolder);
    return mode ? mode->caption : "";
}
