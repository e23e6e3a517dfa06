/*
 * Reads the arguments one by one into a fresh CommandLine. Flags are handled by name, and an
 * option with a value is looked up in a table that pairs a storing function with a phrase saying
 * what it expects. The same phrase ends both error messages, for a missing value and for a refused
 * one. The small parsers accept a text only as a whole and write their result last, so a refused
 * number never reaches the caller's field. Rules that join several options are checked after the
 * loop.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

#include <engine/Director.h>

#include "engine/Utils.h"
#include "rules/GameModes.h"

namespace {

// Whole text as a decimal integer within [lo, hi]; no sign, blanks or suffix.
template <typename T>
bool parseInteger(const std::string& text, T lo, T hi, T& out) {
    // from_chars would take a minus for a signed type, so signs are refused before it runs.
    if (text.empty() || text[0] == '+' || text[0] == '-') return false;
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An overflow sets ec, and a suffix leaves end short of the text: "60fps" stops after "60" and
    // is refused.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    if (value < lo || value > hi) return false;
    out = value;
    return true;
}

bool parseSeconds(const std::string& text, double& out) {
    if (text.empty() || text[0] == '+' || text[0] == '-') return false;
    double value = 0;
    // isfinite turns away infinity and NaN; a NaN would also slip past the comparison below, which
    // is false for it.
    if (!engine::parseDecimal(text, value) || !std::isfinite(value)) return false;
    if (value > engine::kLatestWallClock) return false;
    out = value;
    return true;
}

// The text for --size in the table below repeats this limit, so change both together.
constexpr int kMaxViewSide = 16384;

bool parseSize(const std::string& text, int& w, int& h) {
    // Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2",
    // which parseInteger refuses for its suffix.
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return parseInteger(text.substr(0, x), 1, kMaxViewSide, w) &&
           parseInteger(text.substr(x + 1), 1, kMaxViewSide, h);
}

bool parseLevel(const std::string& text, LevelToOpen& out) {
    const auto colon = text.find(':');
    if (colon == std::string::npos) return false;
    const std::string mode = text.substr(0, colon);
    // The mode must be a known key, but the level is only checked as a number up to a million.
    // Whether such a level exists comes out when openLevelAtLaunch loads it.
    if (!findModeByKey(mode)) return false;
    int level = 0;
    if (!parseInteger(text.substr(colon + 1), 0, 1'000'000, level)) return false;
    out = {mode, level};
    return true;
}

// One option that takes a value: stores it into `cl`, or answers what it expects.
using ValueOption = std::function<bool(const std::string& value, CommandLine& cl)>;

// Options whose value is a path kept as given.
ValueOption pathInto(std::string engine::RunOptions::*field) {
    // The member pointer is captured by value because the function lives on in the static table
    // after pathInto has returned.
    return [field](const std::string& v, CommandLine& cl) {
        cl.run.*field = v;
        return true;
    };
}

const std::map<std::string, std::pair<ValueOption, const char*>>& valueOptions() {
    // Built on the first call and shared by later ones, so the iterators from separate calls in
    // parseCommandLine belong to the same map and may be compared.
    static const std::map<std::string, std::pair<ValueOption, const char*>> options = {
        {"--size",
         {[](const std::string& v, CommandLine& cl) {
              // Parsed into locals first, since parseSize may fill the width and then fail on the
              // height.
              int w = 0, h = 0;
              if (!parseSize(v, w, h)) return false;
              cl.run.width = w;
              cl.run.height = h;
              return true;
          },
          "WxH with whole numbers from 1 to 16384, such as 1280x720"}},
        {"--assets",
         {[](const std::string& v, CommandLine& cl) {
              // Folders add up in the order given, whereas a repeated --size or --seed replaces
              // the earlier value.
              cl.run.assetRoots.push_back(v);
              return true;
          },
          "a folder"}},
        {"--data-dir", {pathInto(&engine::RunOptions::dataDir), "a folder"}},
        {"--open",
         {[](const std::string& v, CommandLine& cl) {
              // The last --open wins, a level or the lesson.
              if (v == "guide") {
                  // prepareLaunch looks at open before openGuide, so a level left here would win
                  // over the lesson.
                  cl.open.reset();
                  cl.openGuide = true;
                  return true;
              }
              LevelToOpen level;
              if (!parseLevel(v, level)) return false;
              cl.open = level;
              cl.openGuide = false;
              return true;
          },
          "MODE:LEVEL with MODE arcade, time, dark or trap and LEVEL a number from 0, such as arcade:3, "
          "or guide for the lesson"}},
        {"--script", {pathInto(&engine::RunOptions::scriptFile), "a file"}},
        {"--fps",
         {[](const std::string& v, CommandLine& cl) { return parseInteger(v, 1, 1000, cl.run.fps); },
          "a whole number of frames per second from 1 to 1000"}},
        {"--seed",
         {[](const std::string& v, CommandLine& cl) {
              unsigned long long seed = 0;
              // The type is spelled out because the plain 0 is an int and would clash with the
              // other arguments in deduction.
              if (!parseInteger<unsigned long long>(v, 0, UINT64_MAX, seed)) return false;
              cl.run.seed = seed;
              return true;
          },
          "a whole number from 0"}},
        {"--clock",
         {[](const std::string& v, CommandLine& cl) {
              double epoch = 0;
              if (!parseSeconds(v, epoch)) return false;
              cl.run.clockEpoch = epoch;
              return true;
          },
          "seconds since 1970-01-01 00:00 UTC up to the year 9999, such as 1798761600"}},
        {"--log", {pathInto(&engine::RunOptions::logFile), "a file"}},
        {"--frames",
         {[](const std::string& v, CommandLine& cl) { return parseInteger(v, 1L, 1000000000L, cl.run.windowFrames); },
          "a whole number of frames from 1"}},
        {"--ads",
         {[](const std::string& v, CommandLine& cl) {
              if (v != "house" && v != "none") return false;
              cl.ads = v;
              return true;
          },
          "house or none"}},
    };
    return options;
}

}  // namespace

bool parseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
    // Starts from the defaults, so nothing of an earlier parse stays in a reused object.
    out = CommandLine{};
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only the first equals sign splits, so "--data-dir=a=b" names the folder "a=b". Arguments
        // without the two dashes stay whole.
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }

        if (name == "--help" || name == "-h") {
            // Parsing goes on after this, so a bad argument further along still makes the call
            // fail.
            out.help = true;
            continue;
        }
        if (name == "--headless" || name == "--no-render") {
            if (inlineValue) {
                error = name + " takes no value";
                return false;
            }
            (name == "--headless" ? out.run.headless : out.run.noRender) = true;
            continue;
        }

        const auto option = valueOptions().find(name);
        if (option == valueOptions().end()) {
            error = name.rfind('-', 0) == 0 ? "unknown option " + name
                                            : "unexpected argument \"" + name + "\"";
            return false;
        }
        const auto& [store, expected] = option->second;
        // "--assets --headless" forgot the folder rather than naming one "--headless".
        if (!inlineValue && (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)) {
            error = name + " needs a value: " + expected;
            return false;
        }
        // The separate form uses up the next argument as well. A value that itself begins with two
        // dashes can only be given after an equals sign.
        const std::string value = inlineValue ? *inlineValue : args[++i];
        // An empty value is refused for each option in the table, which lets the check on
        // scriptFile below read empty as "not given".
        if (value.empty() || !store(value, out)) {
            error = name;
            error.append(" \"").append(value).append("\": expected ").append(expected);
            return false;
        }
    }

    // Options that only make sense without a window.
    if (!out.run.headless) {
        // Checked after the loop so that --script may stand before or after --headless.
        if (!out.run.scriptFile.empty()) {
            error = "--script needs --headless";
            return false;
        }
        if (out.run.noRender) {
            error = "--no-render needs --headless";
            return false;
        }
    } else if (out.run.windowFrames > 0) {
        error = "--frames is for a window; a headless run follows its script";
        return false;
    }
    return true;
}

// The result has the form parseCommandLine reads. Nothing is checked here: a side of 0 or a
// malformed level is refused by that parser.
std::vector<std::string> pageArguments(int width, int height, const std::string& openLevel) {
    std::vector<std::string> args = {"--size",     std::to_string(width) + "x" + std::to_string(height),
                                     "--assets",   "/assets",
                                     "--data-dir", "/data",
                                     "--ads",      "house"};
    if (!openLevel.empty()) args.insert(args.end(), {"--open", openLevel});
    return args;
}

// Written by hand apart from the table, so a new option has to be added in both places.
std::string commandLineUsage() {
    return "usage: sugartrail [--size WxH] [--assets DIR]... [--data-dir DIR] [--open MODE:LEVEL|guide]\n"
           "                  [--headless] [--script FILE] [--fps N] [--seed N] [--clock EPOCH]\n"
           "                  [--log FILE] [--no-render] [--ads house|none] [--frames N]\n";
}
