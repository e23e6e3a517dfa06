#pragma once
// Reading and writing whole files for the tools that make the game's assets.
#include <string>

namespace tools {

// The whole file as bytes; false when it cannot be opened or read.
bool readFile(const std::string& path, std::string& bytes);
// Writes only when the content differs from what is on disk, so unchanged
// outputs keep their time stamps and nothing downstream rebuilds. The new
// content goes to a temporary file first and is renamed over the old one, so
// an interrupted build never leaves half a file behind.
bool writeIfChanged(const std::string& path, const std::string& bytes);

}  // namespace tools
