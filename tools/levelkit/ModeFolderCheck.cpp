/*
 * Validates the shipped level folders from the outside in: file names, numbering, the progress
 * file, then each level through checkLevel. The first fault ends the run and comes back as a
 * FolderCheck naming the file or folder. Good levels are handed to the caller's callback as they
 * pass, and checkMapsFolder repeats this for every mode and adds up the level counts.
 */
#include "ModeFolderCheck.h"

#include <cctype>
#include <set>

#include "ToolFiles.h"
#include "common/TextHelpers.h"
#include "engine/Utils.h"

namespace fs = std::filesystem;

namespace {

FolderCheck broken(const fs::path& file, const std::string& problem) {
    FolderCheck result;
    result.problem = file.string() + ": " + problem;
    return result;
}

// Level numbers of the files named like the game names them: plain decimal,
// no leading zero ("12.txt"). Other names come back in `strays`.
std::set<int> levelFileNumbers(const fs::path& folder, std::vector<std::string>& strays) {
    // The set is sorted, which the gap search in checkModeFolder depends on; directory iteration
    // has no promised order.
    std::set<int> numbers;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        // Files with another extension are ignored, so "notes.md" passes unnoticed while
        // "notes.txt" becomes a stray.
        if (name == "Level.txt" || entry.path().extension() != ".txt") continue;
        const std::string stem = entry.path().stem().string();
        // At most five digits keeps the number well inside an int. Refusing leading zeros keeps
        // "7.txt" and "07.txt" from counting as the same level.
        bool plain = !stem.empty() && stem.size() < 6 && (stem == "0" || stem[0] != '0');
        for (char c : stem) plain = plain && std::isdigit(static_cast<unsigned char>(c));
        if (plain) {
            numbers.insert(engine::stringToInt(stem));
        } else {
            strays.push_back(name);
        }
    }
    return numbers;
}

std::string progressProblem(const std::vector<std::string>& lines, int levels) {
    // Comes first because lines.front() below needs a line; the caller has made sure that `levels`
    // is at least 1.
    if (static_cast<int>(lines.size()) != levels) {
        return "has " + integer2string(static_cast<int>(lines.size())) + " lines but the folder has " +
               integer2string(levels) + " level files; it needs one line per level";
    }
    for (size_t k = 0; k < lines.size(); ++k) {
        const std::string value = trim(lines[k]);
        // Entries are compared as text, so "01" or "+1" is refused although it is a number in
        // range.
        static const std::set<std::string> allowed{"-1", "0", "1", "2", "3"};
        if (allowed.count(value) == 0) {
            return "line " + integer2string(static_cast<int>(k) + 1) + " holds \"" + lines[k] +
                   "\"; every line must be -1 (locked), 0 (open) or 1 to 3 (stars)";
        }
    }
    if (engine::stringToInt(lines.front()) < 0) {
        return "the first line is -1, so no level of this mode could ever be opened; it must be 0 or more";
    }
    return {};
}

}  // namespace

bool readTextFile(const fs::path& file, std::string& text) { return tools::readFile(file.string(), text); }

FolderCheck checkModeFolder(const fs::path& folder, LevelMode mode, const LevelLine& onLevel) {
    if (!fs::is_directory(folder)) return broken(folder, "the " + modeName(mode) + " mode folder is missing");

    std::vector<std::string> strays;
    const std::set<int> numbers = levelFileNumbers(folder, strays);
    if (!strays.empty()) {
        return broken(folder / strays.front(), "not a level file name; the game opens 0.txt, 1.txt, 2.txt, ...");
    }
    if (numbers.empty()) return broken(folder, "the folder has no level file; it needs at least 0.txt");
    int expected = 0;
    for (int number : numbers) {
        // Numbers ascend, so the first mismatch is the lowest gap: with 0, 1 and 3 present, 3
        // meets expected 2 and the message names 2.txt.
        if (number != expected) {
            return broken(folder / (integer2string(expected) + ".txt"),
                          "missing: the level files must be numbered 0.txt to " + integer2string(*numbers.rbegin()) +
                              ".txt without a gap");
        }
        ++expected;
    }
    const int levels = static_cast<int>(numbers.size());

    const fs::path progressFile = folder / "Level.txt";
    std::string progressText;
    if (!readTextFile(progressFile, progressText)) return broken(progressFile, "missing or unreadable");
    const std::string progress = progressProblem(splitLines(progressText), levels);
    if (!progress.empty()) return broken(progressFile, progress);

    for (int level = 0; level < levels; ++level) {
        const fs::path file = folder / (integer2string(level) + ".txt");
        std::string text;
        if (!readTextFile(file, text)) return broken(file, "unreadable");
        const LevelReport report = checkLevel(text, mode, tableSolutionCap);
        if (!report.ok) return broken(file, report.problem);
        // Levels 0 to 4 may have several solutions. A level without one has already failed through
        // report.ok. Since counting stops at the cap, a count of 10 is reported as "10 or more".
        if (level >= firstUniqueLevel && report.solutions > 1) {
            return broken(file, "has " + integer2string(static_cast<int>(report.solutions)) +
                                    (report.solutions >= tableSolutionCap ? " or more" : "") +
                                    " solutions; from level " + integer2string(firstUniqueLevel) +
                                    " on a level must have exactly one");
        }
        // The callback may be empty. It runs before later levels are checked, so a caller can have
        // received good levels from a folder that ends up broken.
        if (onLevel) onLevel(mode, level, report);
    }
    FolderCheck result;
    result.ok = true;
    result.levels = levels;
    return result;
}

FolderCheck checkMapsFolder(const fs::path& maps, const LevelLine& onLevel) {
    if (!fs::is_directory(maps)) return broken(maps, "no such folder");
    FolderCheck total;
    total.ok = true;
    for (LevelMode mode : allLevelModes()) {
        const FolderCheck folder = checkModeFolder(maps / modeFolderName(mode), mode, onLevel);
        // The failing folder's own result is returned, so the total of the earlier modes is
        // dropped and `levels` is 0.
        if (!folder.ok) return folder;
        total.levels += folder.levels;
    }
    return total;
}
