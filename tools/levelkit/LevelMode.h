#pragma once
// The four game modes as the level tools know them: the folder name under Maps/
// and what map code 3 means there.
#include <optional>
#include <string>
#include <vector>

enum class LevelMode { Arcade, Time, Dark, Trap };

// Every mode, in the order of the main menu.
const std::vector<LevelMode>& allLevelModes();

// "arcade", "time", "dark", "trap": the folder under Maps/ and the name on the command line.
std::string modeName(LevelMode mode);
std::optional<LevelMode> modeFromName(const std::string& name);

// What a code-3 tile is called in messages: a brick, or a fake candy in Trap levels.
std::string blockedTileName(LevelMode mode);
