#pragma once
// The game's command line: how to run (window or headless script), where the
// assets and the player's files are, and which level (or the lesson) to open
// straight away.
#include <optional>
#include <string>
#include <vector>

#include "engine/Runner.h"

// A level asked for with --open MODE:LEVEL.
struct LevelToOpen {
    std::string mode;  // "arcade", "time", "dark" or "trap"
    int level = 0;     // counted from 0
};

struct CommandLine {
    engine::RunOptions run;
    std::optional<LevelToOpen> open;
    bool openGuide = false;  // --open guide: the guided lesson, past the opening screens
    std::string ads = "house";  // "house" (the game's own ads) or "none"
    bool help = false;
};

// Parses the arguments after the program name. Returns false with a message
// naming the offending option on any bad argument; `out` is then unspecified.
bool parseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error);

// The command line the browser page hands the game: the page's size, its
// asset and player folders, the house ads, and a level to open at once
// ("arcade:3", from the page's address) or none when empty.
std::vector<std::string> pageArguments(int width, int height, const std::string& openLevel);

// The usage text printed by --help and after a bad argument.
std::string commandLineUsage();
