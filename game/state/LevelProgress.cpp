#include "state/LevelProgress.h"

#include <engine/Files.h>
#include <engine/Utils.h>

#include <algorithm>

#include "common/FileHelpers.h"
#include "common/TextHelpers.h"
#include "state/Database.h"

namespace {

constexpr int kLocked = -1;
constexpr int kOpen = 0;
constexpr int kMaxStars = 3;

bool hasLevel(const std::vector<std::string>& lines, int level) {
    return level >= 0 && static_cast<size_t>(level) < lines.size();
}

}  // namespace

std::string progressFileName(const std::string& mapFolder) { return mapFolder + "Level.txt"; }

std::vector<std::string> readProgress(const std::string& mapFolder) {
    std::vector<std::string> lines;
    readAllLine(progressFileName(mapFolder), lines);
    // Blank lines at the end are no levels: an editor leaves them, and a saved
    // file could not keep them (it has no line feed after its last line), so
    // the file would read with fewer levels after the first win than before.
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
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

    if (gained > 0) {
        auto& database = Database::getInstance();
        database.setMoneyReal(database.getMoneyReal() + gained);
    }

    // The player's copy is written on the first win and afterwards whenever it changes.
    const std::string name = progressFileName(mapFolder);
    const std::string text = joinLines(progressLines);
    auto& files = engine::Files::getInstance();
    const std::string playerCopy = getFilePath(name);
    if (!files.isFileExist(playerCopy) || files.getStringFromFile(playerCopy) != text) write(name, text);
    return gained;
}
