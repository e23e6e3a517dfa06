#include "state/LevelProgress.h"

#include <engine/Files.h>
#include <engine/Utils.h>

#include <algorithm>

#include "rules/GameModes.h"
#include "common/TextHelpers.h"
#include "state/Database.h"
#include "state/PlayerFiles.h"

namespace {

constexpr int kLocked = -1;
constexpr int kOpen = 0;
constexpr int kMaxStars = 3;

bool hasLevel(const std::vector<std::string>& lines, int level) {
    return level >= 0 && static_cast<size_t>(level) < lines.size();
}

// Blank lines at the end are no levels: an editor leaves them, and a saved
// file could not keep them (it has no line feed after its last line), so the
// file would read with fewer levels after the first win than before.
std::vector<std::string> progressLinesOf(const std::string& text) {
    std::vector<std::string> lines = splitLines(text);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// The win of a level with a rating of 1 to 3 on the lines: the better rating
// and the next level opened. Returns the stars gained.
int applyWin(std::vector<std::string>& progressLines, int level, int rating) {
    int gained = 0;
    const int old = levelValue(progressLines, level);
    if (rating > old) {
        progressLines[static_cast<size_t>(level)] = integer2string(rating);
        // Stars are paid for what the level showed before: a locked or odd
        // value counts as no stars, never as a debt.
        gained = rating - std::clamp(old, 0, kMaxStars);
    }
    // Winning opens the level right after it, and only that one; the last
    // level has none.
    if (hasLevel(progressLines, level + 1) && levelValue(progressLines, level + 1) == kLocked)
        progressLines[static_cast<size_t>(level) + 1] = integer2string(kOpen);
    return gained;
}

// Writes the player's copy when it is not on disk as the lines say. True
// when the disk holds the lines.
bool saveProgress(const std::string& mapFolder, const std::vector<std::string>& progressLines) {
    const std::string name = progressFileName(mapFolder);
    const std::string text = joinLines(progressLines);
    auto& files = PlayerFiles::getInstance();
    std::string onDisk;
    // (read gives a save still waiting before the disk's older text)
    if (files.read(name, onDisk) == PlayerFiles::Found::Read && onDisk == text && !files.isWaiting(name)) return true;
    return files.save(name, text);
}

int modeIndexOf(const std::string& mapFolder) {
    const GameMode* mode = findModeByFolder(mapFolder);
    return mode ? static_cast<int>(mode - gameModes().data()) : -1;
}

}  // namespace

std::string progressFileName(const std::string& mapFolder) { return mapFolder + "Level.txt"; }

std::vector<std::string> readProgress(const std::string& mapFolder) {
    const std::string name = progressFileName(mapFolder);
    std::vector<std::string> shipped = progressLinesOf(engine::Files::getInstance().getStringFromFile(name));
    std::string text;
    if (PlayerFiles::getInstance().read(name, text) != PlayerFiles::Found::Read) return shipped;
    std::vector<std::string> lines = progressLinesOf(text);
    // Levels added to the game since the player's copy was written come from
    // the shipped file; the player's own lines keep the player's stars.
    const size_t known = lines.size();
    if (known < shipped.size()) {
        lines.insert(lines.end(), shipped.begin() + static_cast<std::ptrdiff_t>(known), shipped.end());
        // The player who had won the last level of the old set finds the
        // first new one open, as a win would have opened it.
        if (known > 0 && levelValue(lines, static_cast<int>(known) - 1) > kOpen &&
            levelValue(lines, static_cast<int>(known)) == kLocked)
            lines[known] = integer2string(kOpen);
    }
    return lines;
}

int levelValue(const std::vector<std::string>& progressLines, int level) {
    if (!hasLevel(progressLines, level)) return kLocked;
    return engine::stringToInt(progressLines[static_cast<size_t>(level)]);
}

bool isLevelLocked(const std::vector<std::string>& progressLines, int level) {
    return levelValue(progressLines, level) == kLocked;
}

int levelStars(const std::vector<std::string>& progressLines, int level) {
    return std::clamp(levelValue(progressLines, level), 0, kMaxStars);
}

int firstOpenLevel(const std::vector<std::string>& progressLines) {
    for (size_t k = 0; k < progressLines.size(); ++k)
        if (engine::stringToInt(progressLines[k]) == kOpen) return static_cast<int>(k);
    return -1;
}

int recordWin(const std::string& mapFolder, std::vector<std::string>& progressLines, int level, int rating) {
    if (!hasLevel(progressLines, level)) return 0;
    rating = std::clamp(rating, 1, kMaxStars);
    const int gained = applyWin(progressLines, level, rating);

    // The stars and the win go into the record first, in one write; then the
    // progress. A game ended between the two finds the win in the record at
    // its next start (finishPaidWin), so the stars are neither lost nor paid twice.
    auto& database = Database::getInstance();
    if (gained > 0) database.payForWin(gained, Database::PaidWin{modeIndexOf(mapFolder), level, rating});
    // The player's copy is written on the first win and afterwards whenever it changes.
    if (saveProgress(mapFolder, progressLines) && gained > 0) database.settlePaidWin();
    return gained;
}

void finishPaidWin() {
    auto& database = Database::getInstance();
    const Database::PaidWin win = database.paidWin();
    const auto& modes = gameModes();
    if (win.mode < 0 || static_cast<size_t>(win.mode) >= modes.size()) return;
    const std::string mapFolder = modes[static_cast<size_t>(win.mode)].mapFolder;
    std::vector<std::string> lines = readProgress(mapFolder);
    if (!hasLevel(lines, win.level)) {
        database.settlePaidWin();
        return;
    }
    // Paid already: the level only gets what the record says was won.
    applyWin(lines, win.level, std::clamp(win.rating, 1, kMaxStars));
    if (saveProgress(mapFolder, lines)) database.settlePaidWin();
}
