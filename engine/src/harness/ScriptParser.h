#pragma once
// Reads a headless script: one command per line, '#' starts a comment,
// coordinates in design units (y up). The whole script is checked before the
// game launches, so a typo on line 40 fails at once and not after a long run.
#include <set>
#include <string>
#include <vector>

#include "harness/ScriptCommand.h"

namespace engine {

struct ScriptParseContext {
    int fps = 60;                       // turns "wait 2s" into frames
    bool rendering = true;              // screenshots need drawn frames
    std::set<std::string> extraCommands;  // the game's own commands without arguments
};

// Returns false with "line N: ..." in `error` at the first bad line.
bool parseScript(const std::string& text, const ScriptParseContext& context,
                 std::vector<ScriptCommand>& out, std::string& error);

}  // namespace engine
