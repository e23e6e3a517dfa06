/*
 * Reads and replaces whole files in binary mode, so that bytes compare and land unaltered.
 */
#include "ToolFiles.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace tools {

bool readFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    content << in.rdbuf();
    bytes = content.str();
    return !in.bad();
}

bool writeIfChanged(const std::string& path, const std::string& bytes) {
    std::string old;
    // An old file that cannot be read counts as changed.
    if (readFile(path, old) && old == bytes) return true;
    const std::string temp = path + ".tmp";
    {
        // The block closes the stream before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), std::streamsize(bytes.size()));
        // Flushing brings out buffered write errors while the old file is still in place.
        if (!out.flush()) {
            out.close();
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace tools
