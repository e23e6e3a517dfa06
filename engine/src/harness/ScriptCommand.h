#pragma once
// One parsed line of a headless script.
#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {

enum class ScriptOp {
    Wait,        // frames
    Down,        // a
    Move,        // a
    Up,          // a
    Tap,         // a
    Swipe,       // a to b in steps
    Moves,       // points: touch moves, all delivered in one frame
    Batch,       // the touches and keys up to Frame come in one frame
    Frame,       // ends a batch: runs its frame
    Key,         // keyCode: a key is released
    Background,
    Foreground,
    Clock,       // seconds (signed)
    Extra,       // text = the game's command name
    Screenshot,  // text = file
    Dump,        // text = file
    Quit,
};

struct ScriptCommand {
    ScriptOp op = ScriptOp::Wait;
    int line = 0;  // 1-based line of the script, for messages
    long frames = 0;
    Vec2 a, b;
    std::vector<Vec2> points;
    int steps = 0;
    int keyCode = 0;
    double seconds = 0;
    std::string text;
};

}  // namespace engine
