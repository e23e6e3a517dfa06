#pragma once
// Checks the level folders that ship with the game: every level file of a mode
// folder, and its progress file Level.txt, with one table line per level.
#include <filesystem>
#include <functional>
#include <string>

#include "LevelCheck.h"
#include "LevelMode.h"

// From this level on every level must have exactly one solution; the first
// ones are warm-ups and may be forgiving.
constexpr int firstUniqueLevel = 5;

// Solutions are counted up to this many for the table.
constexpr long long tableSolutionCap = 10;

struct FolderCheck {
    bool ok = false;
    std::string problem;  // "<file>: what is wrong"; empty when ok
    int levels = 0;
};

// Called once per good level, in level order.
using LevelLine = std::function<void(LevelMode mode, int level, const LevelReport& report)>;

// One mode folder: 0.txt .. (n-1).txt with no gap, each a good level of the
// mode (unique from firstUniqueLevel on), and a Level.txt of n lines whose
// first line is 0 or more and whose every line is -1, 0, 1, 2 or 3. Stops at
// the first broken level.
FolderCheck checkModeFolder(const std::filesystem::path& folder, LevelMode mode, const LevelLine& onLevel);

// Every mode folder (arcade, time, dark, trap) under `maps`.
FolderCheck checkMapsFolder(const std::filesystem::path& maps, const LevelLine& onLevel);

// The whole file as text; false when it cannot be read.
bool readTextFile(const std::filesystem::path& file, std::string& text);
