// levelkit: the level makers' tool. Solves one level, checks the shipped level
// folders, and generates new levels or a mode's whole run of levels.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "Campaign.h"
#include "CampaignFigures.h"
#include "LevelCheck.h"
#include "ModeFolderCheck.h"
#include "common/TextHelpers.h"
#include "puzzle/DailyPuzzle.h"
#include "puzzle/DailyPuzzleText.h"
#include "puzzle/FrontierCounter.h"
#include "puzzle/LevelGenerator.h"

namespace {

// Commands return these codes straight through main to the shell, and main also turns each
// UsageError into exitUsage.
constexpr int exitOk = 0;
constexpr int exitFailed = 1;  // a broken level, or no solution
constexpr int exitUsage = 2;   // a bad command line or an unreadable file

const char* const usageText =
    "usage:\n"
    "  levelkit solve FILE [--mode M] [--count K]\n"
    "  levelkit check DIR [--mode M]\n"
    "  levelkit generate --mode M --rows R --cols C [--bricks N] [--fakes N] [--seed S] [--unique]\n"
    "  levelkit campaign --mode M --out DIR [--seed S] [--threads N] [--avoid DIR[,DIR...]] [--extend RxC:N]\n"
    "  levelkit daily [--from YYYY-MM-DD] [--days N]\n"
    "modes: arcade, time, dark, trap\n";

// The command line after the command word. Positional words keep their order; an option given
// twice keeps its last value, because parse assigns into the map.
struct Arguments {
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;  // "--rows" -> "5"; flags map to ""
};

// It does not derive from std::exception, so main needs a separate catch clause for it. That
// clause prints the message, then the usage text.
struct UsageError {
    std::string message;
};

// Sorts the words into options and positional arguments. Each command passes its own two lists, so
// an option that one command takes is unknown to another. The scan starts at 2 because argv[1] is
// the command itself.
Arguments parse(int argc, char** argv, const std::vector<std::string>& valued, const std::vector<std::string>& flags) {
    Arguments args;
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        // Just a leading "--" makes an option: a word such as "-5" lands among the positional
        // arguments.
        if (word.rfind("--", 0) != 0) {
            args.positional.push_back(word);
            continue;
        }
        if (std::find(flags.begin(), flags.end(), word) != flags.end()) {
            args.options[word] = "";
        } else if (std::find(valued.begin(), valued.end(), word) != valued.end()) {
            // The next word is taken as the value whatever it looks like, so "--seed --unique"
            // stores "--unique" as the seed; number then rejects it.
            if (i + 1 >= argc) throw UsageError{word + " needs a value"};
            args.options[word] = argv[++i];
        } else {
            throw UsageError{"unknown option " + word};
        }
    }
    return args;
}

// Reads an option as a decimal number between low and high, both included. The fallback is
// returned without a range check, which lets a caller pass a value outside the range to recognise
// a missing option.
long long number(const Arguments& args, const std::string& option, long long fallback, long long low, long long high) {
    const auto found = args.options.find(option);
    if (found == args.options.end()) return fallback;
    const std::string& text = found->second;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // strtoll stops at the first character it cannot use, so "12x" leaves end on the "x" and is
    // refused. The empty test is needed because an empty text gives 0 with end on the terminator,
    // which would pass wherever low is 0.
    if (text.empty() || *end != '\0' || value < low || value > high) {
        throw UsageError{option + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high)};
    }
    return value;
}

// Looks up --mode. An unknown name is an error for every caller; a missing one is an error just
// when required is set, and otherwise means Arcade.
LevelMode mode(const Arguments& args, bool required) {
    const auto found = args.options.find("--mode");
    if (found == args.options.end()) {
        if (required) throw UsageError{"--mode is needed"};
        return LevelMode::Arcade;
    }
    const std::optional<LevelMode> parsed = modeFromName(found->second);
    if (!parsed) throw UsageError{"unknown mode \"" + found->second + "\""};
    return *parsed;
}

// Positions count from 0 inside the program and from 1 in the output: row 0, column 2 prints as
// "(1, 3)".
std::string step(GridPos at) {
    return "(" + integer2string(at.row + 1) + ", " + integer2string(at.col + 1) + ")";
}

// Prints one winning path, or with --count the number of them. The mode does not reach the search,
// which gets the grid alone; it is checked for a known name and picks the wording when there is no
// solution.
int solveCommand(int argc, char** argv) {
    const Arguments args = parse(argc, argv, {"--mode", "--count"}, {});
    if (args.positional.size() != 1) throw UsageError{"solve needs one level file"};
    const LevelMode levelMode = mode(args, false);
    std::string text;
    if (!readTextFile(args.positional[0], text)) {
        std::cerr << "levelkit solve: " << args.positional[0] << ": cannot be read\n";
        return exitUsage;
    }
    // A file that reads but holds no valid grid counts as a broken level (exitFailed), while an
    // unreadable file above is exitUsage.
    const LevelGrid grid = LevelGrid::fromRows(readLevelMap(text));
    if (!grid.valid()) {
        std::cerr << "levelkit solve: " << args.positional[0] << ": " << grid.problem() << "\n";
        return exitFailed;
    }
    if (args.options.count("--count")) {
        // The cap is at least 1, so the cast to unsigned loses nothing. A result that reaches the
        // cap is printed as a lower bound: with --count 1 a solvable level gives "at least 1
        // solution". A count of 0 still returns exitOk, unlike the path search below.
        const long long cap = number(args, "--count", 1, 1, 1'000'000'000'000'000LL);
        const long long solutions = static_cast<long long>(countWinningPaths(grid, static_cast<uint64_t>(cap)));
        std::cout << (solutions >= cap ? "at least " : "") << solutions << " solution" << (solutions == 1 ? "" : "s")
                  << "\n";
        return exitOk;
    }
    const std::vector<GridPos> path = findWinningPath(grid);
    // An empty path is how the search reports that there is no solution.
    if (path.empty()) {
        std::cout << "no solution" << (levelMode == LevelMode::Trap ? " that avoids the fake candies" : "") << "\n";
        return exitFailed;
    }
    for (size_t i = 0; i < path.size(); ++i) std::cout << (i > 0 ? " " : "") << step(path[i]);
    std::cout << "\n";
    return exitOk;
}

// The column widths here must stay the same as those in printTableLine, or the headings drift away
// from their figures.
void printTableHeader() {
    std::printf("%-7s %5s  %-5s %5s %7s %9s %5s %7s %9s %8s\n", "mode", "level", "size", "tiles", "blocked", "solutions",
                "grade", "guesses", "unsettled", "s/choice");
}

// Prints one row of the table. A solution count that reached tableSolutionCap gets ">=" in front,
// and the unsettled column holds "-" outside Trap mode.
void printTableLine(LevelMode levelMode, int level, const LevelReport& report) {
    const std::string size = integer2string(report.rows) + "x" + integer2string(report.cols);
    const std::string solutions =
        (report.solutions >= tableSolutionCap ? ">=" : "") + integer2string(static_cast<int>(report.solutions));
    const std::string unsettled = levelMode == LevelMode::Trap ? integer2string(report.difficulty.unsettledChoices) : "-";
    std::printf("%-7s %5d  %-5s %5d %7d %9s %5d %7lld %9s %8.2f\n", modeName(levelMode).c_str(), level, size.c_str(),
                report.tiles, report.blocked, solutions.c_str(), report.difficulty.grade, report.difficulty.guesses,
                unsettled.c_str(), report.difficulty.secondsPerDecision);
}

// Writes a mode's summary as a single line: the common figures first, then a part for Trap or
// Time, and the newline last. A new part has to go before that newline. The largest side is passed
// twice to print a square size, so 9 becomes "9x9".
void printFigures(LevelMode levelMode, const ModeFigures& f) {
    std::printf("%s: %d levels (%d warm-ups, up to %dx%d, at least %d a size); guesses against level: rho %.2f, "
                "inside a size at least %.2f; last five in the hardest tenth: %d of 5; highest over twice its size's "
                "median: %.2f; no choice: %d; highest grade %d",
                modeName(levelMode).c_str(), f.levels, f.warmUps, f.largestSide, f.largestSide, f.fewestPerSize,
                f.guessRho, f.weakestSizeRho, f.lastFiveInHardestTenth, f.highestToSizeMedian, f.noChoice,
                f.highestGrade);
    if (levelMode == LevelMode::Trap) {
        std::printf("; unsettled choices: at most %d up to level %d, %d after", f.unsettledEarly, trapFairUntil,
                    f.unsettledLate);
    }
    if (levelMode == LevelMode::Time) std::printf("; time a decision gets against level: rho %.2f", f.decisionTimeRho);
    std::printf("\n");
}

// Checks a folder and prints a table row for each level as it is reported. The reports are also
// kept by mode, since the summary figures need a mode's levels together; they are printed just
// when the whole check succeeds.
int checkCommand(int argc, char** argv) {
    const Arguments args = parse(argc, argv, {"--mode"}, {});
    if (args.positional.size() != 1) throw UsageError{"check needs one folder"};
    printTableHeader();
    std::map<LevelMode, std::vector<LevelReport>> reports;
    // The callback holds a reference to the local map, so it must not be kept for use after this
    // command returns.
    const LevelLine onLevel = [&reports](LevelMode levelMode, int level, const LevelReport& report) {
        printTableLine(levelMode, level, report);
        reports[levelMode].push_back(report);
    };
    // With --mode the folder is checked as one mode's levels. Without it, the mode handed to the
    // callback decides which group a report joins.
    const bool oneMode = args.options.count("--mode") > 0;
    const FolderCheck result = oneMode ? checkModeFolder(args.positional[0], mode(args, true), onLevel)
                                       : checkMapsFolder(args.positional[0], onLevel);
    // Standard output may be buffered while cerr is not. Flushing here puts the table rows ahead
    // of the error message when both go to the same place.
    std::fflush(stdout);
    if (!result.ok) {
        std::cerr << "levelkit check: " << result.problem << "\n";
        return exitFailed;
    }
    // Boards of all the modes go into one list, so the closest pair may come from two different
    // modes.
    std::vector<LevelGrid> boards;
    for (const auto& [levelMode, levels] : reports) {
        printFigures(levelMode, modeFigures(levels));
        for (const LevelReport& report : levels) boards.push_back(report.grid);
    }
    const int closest = closestBoards(boards);
    // INT_MAX is treated as no distance to report, and the line is left out.
    if (closest != INT_MAX) std::printf("closest two boards differ in %d tiles (turned and mirrored)\n", closest);
    std::cout << result.levels << " levels checked, all good\n";
    return exitOk;
}

// Only the level goes to standard output, and messages go to cerr, so the output can be redirected
// straight into a level file.
int generateCommand(int argc, char** argv) {
    const Arguments args =
        parse(argc, argv, {"--mode", "--rows", "--cols", "--bricks", "--fakes", "--seed"}, {"--unique"});
    if (!args.positional.empty()) throw UsageError{"generate takes no file; it writes the level to standard output"};
    GenerateRequest request;
    const LevelMode levelMode = mode(args, true);
    request.mode = puzzleMode(levelMode);
    // The fallback of -1 lies outside the accepted range, so a negative side below can only mean
    // that the option was not given.
    request.rows = static_cast<int>(number(args, "--rows", -1, 1, LevelGrid::maxSide));
    request.cols = static_cast<int>(number(args, "--cols", -1, 1, LevelGrid::maxSide));
    if (request.rows < 0 || request.cols < 0) throw UsageError{"--rows and --cols are needed"};
    const bool trap = levelMode == LevelMode::Trap;
    // Bricks and fakes both end up in request.blocked. The option that does not fit the mode is
    // refused instead of being ignored, so a maker notices the mix-up.
    if (trap && args.options.count("--bricks")) throw UsageError{"Trap levels have no bricks; use --fakes"};
    if (!trap && args.options.count("--fakes")) throw UsageError{"only Trap levels have fake candies; use --bricks"};
    request.blocked = static_cast<int>(number(args, trap ? "--fakes" : "--bricks", 0, 0, 254));
    request.unique = args.options.count("--unique") > 0;
    // Without --seed the seed is 1, so the generator starts from the same seed on each such run.
    // The upper limit is the largest signed 64-bit value, because number works in long long.
    const uint64_t seed = static_cast<uint64_t>(number(args, "--seed", 1, 0, 0x7fffffffffffffffLL));
    LevelGenerator generator(seed);
    const std::optional<LevelGrid> level = generator.generate(request);
    if (!level) {
        std::cerr << "levelkit generate: no " << (request.unique ? "uniquely solvable " : "solvable ") << request.rows
                  << "x" << request.cols << " level with " << request.blocked << " " << blockedTileName(levelMode)
                  << "s found; try another seed or another number of " << blockedTileName(levelMode) << "s\n";
        return exitFailed;
    }
    std::cout << level->toText();
    return exitOk;
}

// The zeros matter: parseExtension looks at the sides before it knows how many fields sscanf
// filled, and must not read uninitialised values.
struct Extension {
    int rows = 0;
    int cols = 0;
    int levels = 0;
};

// "9x9:25": 25 more levels of 9 x 9.
Extension parseExtension(const std::string& text) {
    Extension extension;
    char colon = 0;
    char rest = 0;
    // The last %c is there to catch trailing text. "9x9:25" fills four fields, "9x9:25a" fills
    // five and "9x9" only two, so exactly four means a complete text. The separator is read as any
    // character and compared with ':' afterwards.
    const int read = std::sscanf(text.c_str(), "%dx%d%c%d%c", &extension.rows, &extension.cols, &colon,
                                 &extension.levels, &rest);
    const bool sideFits = extension.rows >= 1 && extension.cols >= 1 && extension.rows <= LevelGrid::maxSide &&
                          extension.cols <= LevelGrid::maxSide;
    if (read != 4 || colon != ':' || !sideFits || extension.levels < 1 || extension.levels > 1000) {
        throw UsageError{"--extend needs ROWSxCOLS:LEVELS, such as 9x9:25"};
    }
    return extension;
}

// Builds a mode's whole run, or with --extend adds to the levels already in --out. Both ways end
// in writeCampaign on that folder. Folders to avoid are read first, so their boards are in the
// request before any level is made.
int campaignCommand(int argc, char** argv) {
    const Arguments args = parse(argc, argv, {"--mode", "--out", "--seed", "--threads", "--avoid", "--extend"}, {});
    if (!args.positional.empty() || !args.options.count("--out")) throw UsageError{"campaign needs --out DIR"};
    const LevelMode levelMode = mode(args, true);
    CampaignRequest request;
    request.mode = levelMode;
    request.seed = static_cast<uint64_t>(number(args, "--seed", 1, 0, 0x7fffffffffffffffLL));
    // The machine is shared: a few threads, never all of it.
    request.threads = static_cast<int>(number(args, "--threads", 1, 1, 6));
    if (args.options.count("--avoid")) {
        for (const std::string& folder : Split(args.options.at("--avoid"), ',')) {
            // Each folder is checked under the rules of its own mode.
            const std::optional<LevelMode> folderMode = modeFromName(std::filesystem::path(folder).filename().string());
            // The last part of the folder's path names its mode; when it is no mode name, the mode
            // from --mode is used. Each level's grid is added to the list of boards to avoid.
            const FolderCheck avoided = checkModeFolder(folder, folderMode.value_or(levelMode), [&request](LevelMode, int, const LevelReport& r) {
                request.avoid.push_back(r.grid);
            });
            // One broken folder ends the command, so the campaign is not made against a partial
            // list.
            if (!avoided.ok) {
                std::cerr << "levelkit campaign: " << avoided.problem << "\n";
                return exitFailed;
            }
        }
    }
    const auto progress = [](const std::string& line) { std::cerr << line << "\n"; };
    std::string error;
    std::vector<CampaignLevel> levels;
    if (args.options.count("--extend")) {
        const Extension extension = parseExtension(args.options.at("--extend"));
        std::vector<CampaignLevel> existing;
        // The shipped levels must pass the check before they are extended. The callback keeps each
        // grid with the difficulty the check reported, which is what extendCampaign receives.
        const FolderCheck shipped = checkModeFolder(args.options.at("--out"), levelMode,
                                                    [&existing](LevelMode, int, const LevelReport& r) {
                                                        existing.push_back(CampaignLevel{r.grid, r.difficulty});
                                                    });
        if (!shipped.ok) {
            std::cerr << "levelkit campaign: " << shipped.problem << "\n";
            return exitFailed;
        }
        // Random fakes on a large board are seldom all readable: the new
        // Trap levels have theirs moved to where the notices give them away.
        if (levelMode == LevelMode::Trap) request.settleMoves = trapSettleMoves;
        levels = extendCampaign(request, existing, extension.rows, extension.cols, extension.levels, error, progress);
        // An empty list means failure here, with the reason in error. Returning now keeps
        // writeCampaign from running on it.
        if (levels.empty()) {
            std::cerr << "levelkit campaign: " << error << "\n";
            return exitFailed;
        }
    } else {
        levels = buildCampaign(request, progress);
    }
    if (!writeCampaign(levels, args.options.at("--out"), error)) {
        std::cerr << "levelkit campaign: " << error << "\n";
        return exitFailed;
    }
    std::cerr << levels.size() << " " << modeName(levelMode) << " levels in " << args.options.at("--out") << "\n";
    return exitOk;
}

// Each note that is not empty starts with a space, so it can follow the guess count directly; the
// normal source adds nothing. The switch has no default, which lets compilers warn about an
// unhandled source, and the last return covers values outside the list.
const char* sourceNote(DailySource source) {
    switch (source) {
        case DailySource::DayPlan: return "";
        case DailySource::Fallback: return " (the smaller fallback)";
        case DailySource::BestSeen: return " (no board of the day's grade: the first unique one seen)";
        case DailySource::Corridor: return " (no unique board found: the corridor)";
    }
    return "";
}

// The puzzles of the coming days, as the game will make them, so that a
// designer can look ahead: the summary, the guesses, then the level map.
int dailyCommand(int argc, char** argv) {
    const Arguments args = parse(argc, argv, {"--from", "--days"}, {});
    if (!args.positional.empty()) throw UsageError{"daily takes no file"};
    // With neither option given, the output runs from 1 to 7 January 2027.
    CalendarDate from{2027, 1, 1};
    if (args.options.count("--from")) {
        const std::optional<CalendarDate> parsed = parseDate(args.options.at("--from"));
        if (!parsed) throw UsageError{"--from needs a date written YYYY-MM-DD"};
        from = *parsed;
    }
    const long long days = number(args, "--days", 7, 1, 3660);
    for (long long n = 0; n < days; ++n) {
        // Stepping through day numbers carries over month ends: from 30 January, n = 2 is 1
        // February.
        const DailyPuzzle puzzle = makeDailyPuzzle(dateOfDayNumber(dayNumber(from) + n));
        // Difficulty is measured along the puzzle's own solution. A "+" after the guesses marks a
        // measurement that was capped.
        const Difficulty difficulty = measureDifficulty(puzzle.grid, puzzle.mode, puzzle.solution);
        std::cout << dailySummary(puzzle) << " guesses " << difficulty.guesses << (difficulty.capped ? "+" : "")
                  << sourceNote(puzzle.source) << "\n"
                  << puzzle.grid.toText() << "\n\n";
    }
    return exitOk;
}

}  // namespace

// Picks the command and turns exceptions into messages and exit codes. Help that was asked for
// goes to standard output with exitOk; the same text after a mistake goes to cerr with exitUsage.
int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    try {
        if (command == "solve") return solveCommand(argc, argv);
        if (command == "check") return checkCommand(argc, argv);
        if (command == "generate") return generateCommand(argc, argv);
        if (command == "campaign") return campaignCommand(argc, argv);
        if (command == "daily") return dailyCommand(argc, argv);
        if (command == "--help" || command == "help") {
            std::cout << usageText;
            return exitOk;
        }
        // Thrown inside the try block, so a missing or unknown command takes the same way out as a
        // bad option.
        throw UsageError{command.empty() ? "a command is needed" : "unknown command \"" + command + "\""};
    } catch (const UsageError& error) {
        std::cerr << "levelkit: " << error.message << "\n" << usageText;
        return exitUsage;
    } catch (const std::exception& error) {
        // Other exceptions are reported with the command's name but without the usage text, as the
        // command line need not be at fault.
        std::cerr << "levelkit " << command << ": " << error.what() << "\n";
        return exitUsage;
    }
}
