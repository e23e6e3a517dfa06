#include "FileUtil.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace sheetpack {

bool parseKey(const std::string& text, uint32_t key[4]) {
    std::istringstream in(text);
    std::string word;
    int count = 0;
    while (std::getline(in, word, ',')) {
        if (count == 4 || word.empty()) return false;
        errno = 0;
        char* end = nullptr;
        const unsigned long long v = std::strtoull(word.c_str(), &end, 0);
        if (errno != 0 || *end != '\0' || v > 0xffffffffull) return false;
        key[count++] = uint32_t(v);
    }
    return count == 4;
}

std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace sheetpack
