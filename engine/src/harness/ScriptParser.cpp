/*
 * Turns the text of a headless script into a list of ScriptCommand, or into one error naming the
 * line at fault. parseScript cuts the text into lines, drops comments and blanks, and hands each
 * remaining line to parseLine, which picks the command by its first word and checks its arguments.
 * parseScript then checks what one line cannot show: that batch and frame come in pairs with only
 * touches and keys between them. Parsing stops at the first error.
 */
#include "harness/ScriptParser.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Utils.h"

namespace engine {
namespace {

// Longest run a script may ask for in one wait: about a day at 60 frames per second.
constexpr long kMaxWaitFrames = 6'000'000;
constexpr int kMaxSwipeSteps = 10'000;
constexpr int kDefaultSwipeSteps = 10;
// A fast swipe's moves between two frames: a mouse gives a few dozen at most.
constexpr std::size_t kMaxMovesInOneFrame = 10'000;

// Takes the whole text as one finite number, so an infinity or a NaN never gets into a command.
bool toDouble(const std::string& text, double& out) {
    // A plus sign is taken here; one sign only ("+-5" is a typing slip, not -5).
    const bool plus = !text.empty() && text[0] == '+';
    if (plus && text.size() > 1 && text[1] == '-') return false;
    return parseDecimal(plus ? text.substr(1) : text, out) && std::isfinite(out);
}

// A coordinate must stay a real number once it is a float on the screen.
bool toCoordinate(const std::string& text, float& out) {
    double value = 0;
    // The range is checked before the cast: 1e39 is a fine double but lies beyond the largest
    // float, about 3.4e38.
    if (!toDouble(text, value) || std::fabs(value) > double(std::numeric_limits<float>::max())) return false;
    out = float(value);
    return true;
}

// Reads a whole number from lo to hi, both included. from_chars takes no plus sign or leading
// space and stops at the first foreign character, so "12x" fails because end is not the end of the
// text. out may be changed even when the answer is false.
bool toCount(const std::string& text, long lo, long hi, long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty() && out >= lo && out <= hi;
}

// The keys a script can release, by the names the script uses; "ctrl+" in
// front holds Ctrl down with the key.
constexpr struct {
    const char* name;
    int code;
} kScriptKeys[] = {
    {"back", KEY_BACK}, {"left", KEY_LEFT}, {"right", KEY_RIGHT}, {"up", KEY_UP}, {"down", KEY_DOWN},
    {"space", KEY_SPACE}, {"p", KEY_P}, {"r", KEY_R}, {"y", KEY_Y}, {"z", KEY_Z},
};
constexpr const char* kCtrlPrefix = "ctrl+";
constexpr const char* kKeyUsage =
    "expected \"key NAME\" with NAME one of back, left, right, up, down, space, p, r, y, z, "
    "each also as ctrl+NAME";

// For "ctrl+z" the prefix is cut off, "z" is found in the table and KEY_CTRL is or-ed into its
// code. A bare "ctrl+" leaves an empty name, which matches no key.
bool toKeyCode(const std::string& name, int& code) {
    const std::string prefix = kCtrlPrefix;
    const bool ctrl = name.rfind(prefix, 0) == 0;
    const std::string key = ctrl ? name.substr(prefix.size()) : name;
    for (const auto& k : kScriptKeys) {
        if (key != k.name) continue;
        code = k.code | (ctrl ? KEY_CTRL : 0);
        return true;
    }
    return false;
}

// Carriage returns go too, so a script with Windows line ends reads the same. For "  ab " first is
// 2 and the last kept index is 3, which gives a length of 2.
std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Parses one line that is neither blank nor a comment. On failure `error`
// holds the reason without the line number.
bool parseLine(const std::string& line, const ScriptParseContext& context, ScriptCommand& cmd,
               std::string& error) {
    std::istringstream in(line);
    std::string name;
    in >> name;
    std::vector<std::string> args;
    for (std::string word; in >> word;) args.push_back(word);
    // Everything after the command name with its inner spaces kept, so a file name may hold
    // spaces: "dump my run.json" gives "my run.json", where args would have two words.
    const std::string rest = trim(line.substr(line.find(name) + name.size()));

    // Reads args[first] and args[first + 1] without a bounds check, so callers settle the number
    // of arguments beforehand.
    auto point = [&](std::size_t first, Vec2& p) {
        float x = 0, y = 0;
        if (!toCoordinate(args[first], x) || !toCoordinate(args[first + 1], y)) return false;
        p = Vec2(x, y);
        return true;
    };
    auto expect = [&](std::size_t count, const char* usage) {
        if (args.size() == count) return true;
        error = std::string("expected \"") + usage + "\"";
        return false;
    };

    if (name == "wait") {
        // expect puts quotes around the usage; the ones inside close and reopen them, so the
        // message reads "wait N" or "wait Ts".
        if (!expect(1, "wait N" "\" or \"" "wait Ts")) return false;
        cmd.op = ScriptOp::Wait;
        const std::string& n = args[0];
        // A lone "s" is no time in seconds; it falls through to toCount and is refused there.
        if (n.size() > 1 && n.back() == 's') {
            double seconds = 0;
            // The limit is applied to frames, not seconds: at 60 frames per second it allows
            // 100000 seconds. Checking before lround also keeps the rounded value within a long.
            if (!toDouble(n.substr(0, n.size() - 1), seconds) || seconds < 0 ||
                seconds * context.fps > double(kMaxWaitFrames)) {
                error = "wait needs seconds from 0, such as 2.5s, got \"" + n + "\"";
                return false;
            }
            // Rounds to the nearest frame: at 60 frames per second 2.5s is 150 frames, 0.01s is 1
            // and 0.005s is 0.
            cmd.frames = std::lround(seconds * context.fps);
            return true;
        }
        if (!toCount(n, 0, kMaxWaitFrames, cmd.frames)) {
            error = "wait needs a whole number of frames from 0 or seconds such as 2s, got \"" + n + "\"";
            return false;
        }
        return true;
    }
    if (name == "down" || name == "move" || name == "up" || name == "tap") {
        const std::string usage = name + " X Y";
        if (!expect(2, usage.c_str())) return false;
        cmd.op = name == "down" ? ScriptOp::Down
               : name == "move" ? ScriptOp::Move
               : name == "up"   ? ScriptOp::Up
                                : ScriptOp::Tap;
        if (!point(0, cmd.a)) {
            error = name + " needs two numbers X Y";
            return false;
        }
        return true;
    }
    if (name == "swipe") {
        if (args.size() != 4 && args.size() != 5) {
            error = "expected \"swipe X1 Y1 X2 Y2 [STEPS]\"";
            return false;
        }
        cmd.op = ScriptOp::Swipe;
        if (!point(0, cmd.a) || !point(2, cmd.b)) {
            error = "swipe needs four numbers X1 Y1 X2 Y2";
            return false;
        }
        long steps = kDefaultSwipeSteps;
        // At least one step is required, and the upper limit makes the cast to int below lossless.
        if (args.size() == 5 && !toCount(args[4], 1, kMaxSwipeSteps, steps)) {
            error = "swipe STEPS must be a whole number from 1, got \"" + args[4] + "\"";
            return false;
        }
        cmd.steps = int(steps);
        return true;
    }
    if (name == "moves") {
        // An odd number of words would leave the last X without its Y, and point would read past
        // the end of args.
        if (args.empty() || args.size() % 2 != 0 || args.size() / 2 > kMaxMovesInOneFrame) {
            error = "expected \"moves X1 Y1 X2 Y2 ...\": pairs of numbers, at most " +
                    std::to_string(kMaxMovesInOneFrame) + " points";
            return false;
        }
        cmd.op = ScriptOp::Moves;
        for (std::size_t i = 0; i < args.size(); i += 2) {
            Vec2 p;
            if (!point(i, p)) {
                error = "moves needs pairs of numbers X Y";
                return false;
            }
            cmd.points.push_back(p);
        }
        return true;
    }
    if (name == "batch" || name == "frame") {
        if (!expect(0, name.c_str())) return false;
        cmd.op = name == "batch" ? ScriptOp::Batch : ScriptOp::Frame;
        return true;
    }
    if (name == "key") {
        if (args.size() != 1 || !toKeyCode(args[0], cmd.keyCode)) {
            error = kKeyUsage;
            return false;
        }
        cmd.op = ScriptOp::Key;
        return true;
    }
    if (name == "background" || name == "foreground" || name == "quit") {
        if (!expect(0, name.c_str())) return false;
        cmd.op = name == "background" ? ScriptOp::Background
               : name == "foreground" ? ScriptOp::Foreground
                                      : ScriptOp::Quit;
        return true;
    }
    if (name == "clock") {
        if (!expect(1, "clock +N\" or \"clock -N")) return false;
        cmd.op = ScriptOp::Clock;
        const std::string& n = args[0];
        // The sign is required, so a bare "600" is refused rather than taken for a time to set.
        // Words read from the stream are never empty, so n[0] exists.
        if ((n[0] != '+' && n[0] != '-') || !toDouble(n, cmd.seconds)) {
            error = "clock needs signed seconds such as +600 or -30, got \"" + n + "\"";
            return false;
        }
        // No jump can be longer than the whole span the clock may show; where
        // a shorter one lands is checked when it is made.
        if (std::fabs(cmd.seconds) > kLatestWallClock) {
            error = "clock jumps by at most " + format("%.0f", kLatestWallClock) +
                    " seconds (1970 to the year 9999), got \"" + n + "\"";
            return false;
        }
        return true;
    }
    if (name == "screenshot" || name == "dump") {
        if (rest.empty()) {
            error = name + " needs a FILE";
            return false;
        }
        // Refused while parsing, so the run fails before the game starts rather than halfway
        // through the script.
        if (name == "screenshot" && !context.rendering) {
            error = "screenshot needs drawn frames, but this run has --no-render";
            return false;
        }
        cmd.op = name == "screenshot" ? ScriptOp::Screenshot : ScriptOp::Dump;
        cmd.text = rest;
        return true;
    }
    // Looked up after the built-in names, so an extra command with the name of a built-in one is
    // never reached. Extra commands take no arguments.
    if (context.extraCommands.count(name)) {
        if (!expect(0, name.c_str())) return false;
        cmd.op = ScriptOp::Extra;
        cmd.text = name;
        return true;
    }
    error = "unknown command \"" + name + "\"";
    return false;
}

// Inside a batch only what a finger or a key does may come: its frame is the batch's own.
bool allowedInBatch(ScriptOp op) {
    // Operations are listed by name, so a new ScriptOp is refused inside a batch until it is added
    // here.
    switch (op) {
    case ScriptOp::Down:
    case ScriptOp::Move:
    case ScriptOp::Up:
    case ScriptOp::Tap:
    case ScriptOp::Swipe:
    case ScriptOp::Moves:
    case ScriptOp::Key:
        return true;
    default:
        return false;
    }
}

}  // namespace

bool parseScript(const std::string& text, const ScriptParseContext& context,
                 std::vector<ScriptCommand>& out, std::string& error) {
    // Commands from an earlier call are dropped. After a failure out still holds those before the
    // bad line, so callers go by the result.
    out.clear();
    std::istringstream lines(text);
    std::string line;
    int openBatch = 0;  // the line of the batch still waiting for its frame
    // The count goes up for blank and comment lines too, so messages match the line numbers an
    // editor shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        // A # starts a comment anywhere in the line, even within a file name.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        if (trim(line).empty()) continue;
        ScriptCommand cmd;
        cmd.line = number;
        std::string why;
        if (parseLine(line, context, cmd, why)) {
            // Lines count from 1, so 0 in openBatch can mean that no batch is open.
            if (cmd.op == ScriptOp::Batch && openBatch)
                why = "batch inside the batch of line " + std::to_string(openBatch) + " (end it with frame first)";
            else if (cmd.op == ScriptOp::Frame && !openBatch)
                why = "frame without a batch before it";
            else if (openBatch && cmd.op != ScriptOp::Frame && !allowedInBatch(cmd.op))
                why = "only down, move, up, tap, swipe, moves and key may come between batch (line " +
                      std::to_string(openBatch) + ") and frame";
        }
        // An empty why is the only sign of success here, so parseLine must set a reason each time
        // it returns false; otherwise a half-filled command would join the list.
        if (!why.empty()) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
        if (cmd.op == ScriptOp::Batch) openBatch = number;
        if (cmd.op == ScriptOp::Frame) openBatch = 0;
        out.push_back(std::move(cmd));
    }
    // The message names the line that opened the batch, since the end of the text would not show
    // where the mistake is.
    if (openBatch) {
        error = "line " + std::to_string(openBatch) + ": batch is never ended by a frame line";
        return false;
    }
    return true;
}

}  // namespace engine
