#pragma once
// The one table of the four game modes. Everything that names a mode (the
// command line, the level opener, the level selection, the pause and result
// screens, the level tools) looks it up here; nothing else compares mode
// names or map folders. The table is plain data and links without the game.
#include <array>
#include <string>

enum class ModeId { Arcade, Time, Dark, Trap };

struct GameMode {
    ModeId id;
    const char* key;        // the command line's name: "arcade"
    const char* mapFolder;  // where its levels and its progress file live: "Maps/arcade/"
    const char* caption;    // the name a player reads: "Arcade"
    const char* className;  // the game layer's class, as the dump shows it: "GamingArcade"
    bool whiteFill;         // Time, Dark and Trap fill their layer with opaque white
    // The stars a level of `tileCount` tiles played in `elapsed` seconds earns (rules/ScoreRules.h).
    int (*rating)(int tileCount, float elapsed);
    // The game layer of each mode is made by the board (board/GameModeLayers.h),
    // so the level tools can read the table without linking the board.
};

// Arcade, Time, Dark, Trap: the order the main menu and the tools list them in.
const std::array<GameMode, 4>& gameModes();
const GameMode& gameMode(ModeId id);
// Null when no mode has that key / folder.
const GameMode* findModeByKey(const std::string& key);
const GameMode* findModeByFolder(const std::string& mapFolder);

// The mode a screen plays for a map folder. Every folder a screen is given
// comes from this table, so one that is no mode's is a fault in the game: it
// throws std::invalid_argument naming the folder rather than playing some
// other mode's rules on it.
const GameMode& modeForFolder(const std::string& mapFolder);
// The mode's caption for a map folder, empty for a folder that is no mode's.
std::string modeCaption(const std::string& mapFolder);
