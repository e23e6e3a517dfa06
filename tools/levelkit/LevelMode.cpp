/*
 * Derives the tools' view of a mode from the game's mode table, so names and folders follow that
 * table.
 */
#include "LevelMode.h"

// Built on the first call and kept for the whole run, so the reference stays valid.
const std::vector<LevelMode>& allLevelModes() {
    static const std::vector<LevelMode> modes = [] {
        std::vector<LevelMode> ids;
        for (const GameMode& mode : gameModes()) ids.push_back(mode.id);
        return ids;
    }();
    return modes;
}

std::string modeName(LevelMode mode) {
    return gameMode(mode).key;
}

std::optional<LevelMode> modeFromName(const std::string& name) {
    if (const GameMode* mode = findModeByKey(name)) return mode->id;
    return std::nullopt;
}

std::string modeFolderName(LevelMode mode) {
    std::string folder = gameMode(mode).mapFolder;  // "Maps/time/"
    // Without this the text after the last slash would be empty.
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    // With no slash left, npos + 1 wraps to 0 and the whole name is returned.
    return folder.substr(folder.find_last_of('/') + 1);
}

std::string blockedTileName(LevelMode mode) {
    return mode == LevelMode::Trap ? "fake candy" : "brick";
}

PuzzleMode puzzleMode(LevelMode mode) {
    switch (mode) {
        case LevelMode::Arcade: return PuzzleMode::Arcade;
        case LevelMode::Time: return PuzzleMode::Time;
        case LevelMode::Dark: return PuzzleMode::Dark;
        case LevelMode::Trap: return PuzzleMode::Trap;
    }
    return PuzzleMode::Arcade;
}
