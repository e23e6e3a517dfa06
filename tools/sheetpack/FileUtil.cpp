/*
 * Reads cipher keys from option text, hands them to the engine, and cuts file names out of paths.
 */
#include "FileUtil.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "engine/TextureCipher.h"

namespace sheetpack {

bool parseKey(const std::string& text, uint32_t key[4]) {
    std::istringstream in(text);
    std::string word;
    int count = 0;
    while (std::getline(in, word, ',')) {
        // Tested before the store below, so a fifth word cannot write past key[4].
        if (count == 4 || word.empty()) return false;
        errno = 0;
        char* end = nullptr;
        // Base 0 accepts hexadecimal with "0x" as well as decimal. The whole word must be used up
        // and fit in 32 bits.
        const unsigned long long v = std::strtoull(word.c_str(), &end, 0);
        if (errno != 0 || *end != '\0' || v > 0xffffffffull) return false;
        key[count++] = uint32_t(v);
    }
    return count == 4;
}

bool useCipherKey(const std::string& text, std::string& problem) {
    uint32_t key[4];
    if (!parseKey(text, key)) {
        problem = "--key needs four comma-separated 32-bit words";
        return false;
    }
    engine::setCipherKey(key);
    return true;
}

std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace sheetpack
