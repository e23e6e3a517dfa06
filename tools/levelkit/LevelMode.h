#pragma once
// The four game modes as the level tools see them, read from the game's own
// table of the modes: the name on the command line, the mode's folder under
// Maps/ and what map code 3 means there.
#include <optional>
#include <string>
#include <vector>

#include "puzzle/PuzzleMode.h"
#include "rules/GameModes.h"

using LevelMode = ModeId;

// Every mode, in the order of the main menu.
const std::vector<LevelMode>& allLevelModes();

// "arcade", "time", "dark", "trap": the mode's name on the command line.
std::string modeName(LevelMode mode);
std::optional<LevelMode> modeFromName(const std::string& name);

// The mode's folder under Maps/, from its map folder ("Maps/time/" gives "time").
std::string modeFolderName(LevelMode mode);

// What a code-3 tile is called in messages: a brick, or a fake candy in Trap levels.
std::string blockedTileName(LevelMode mode);

// The rules the puzzle library solves the mode's boards under.
PuzzleMode puzzleMode(LevelMode mode);
