/*
 * Maps names into the writable folder, where both writes go, and reads through one fallback, so a
 * player's copy hides the asset of the same name. Splitting and joining lines is left to the text
 * helpers.
 */
#include "common/FileHelpers.h"

#include <engine/Files.h>

#include "common/TextHelpers.h"

namespace {

// The text of the player's copy of name if it exists, otherwise of the asset.
std::string readPlayerCopyOrAsset(const std::string& name) {
    auto& files = engine::Files::getInstance();
    const std::string playerCopy = getFilePath(name);
    // Existence decides, not content: an empty player's copy still hides the asset.
    if (files.isFileExist(playerCopy)) return files.getStringFromFile(playerCopy);
    return files.getStringFromFile(name);
}

}  // namespace

std::string getFilePath(const std::string& name) {
    return engine::Files::getInstance().getWritablePath() + name;
}

bool write(const std::string& name, const std::string& text) {
    // The replace makes the folders on the way when they are missing.
    return engine::Files::getInstance().writeFileAtomically(getFilePath(name), text);
}

bool write(const std::string& name, const std::vector<std::string>& lines) { return write(name, joinLines(lines)); }

void readAllLine(const std::string& name, std::vector<std::string>& lines) {
    lines = splitLines(readPlayerCopyOrAsset(name));
}

std::string readOneLine(const std::string& name, int n) {
    // Cast to size_t below, a negative n would become a huge index; leaving here also saves the
    // read.
    if (n < 0) return {};
    const auto lines = splitLinesUntrimmed(readPlayerCopyOrAsset(name));
    return static_cast<size_t>(n) < lines.size() ? lines[static_cast<size_t>(n)] : std::string();
}

std::vector<std::string> getFiles(const std::string& prefix, const std::string& extension) {
    auto& files = engine::Files::getInstance();
    std::vector<std::string> found;
    for (int k = 0;; ++k) {
        std::string name = prefix;
        name.append(integer2string(k)).append(".").append(extension);
        const std::string path = files.fullPathForFilename(name);
        // An empty path is the loop's only way out, so a gap hides what follows: with 0, 1 and 3
        // present, 3 is not listed.
        if (path.empty()) break;
        found.push_back(path);
    }
    return found;
}
