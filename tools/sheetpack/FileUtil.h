#pragma once
// Small file and argument helpers shared by the sheet tool's commands.
#include <cstdint>
#include <string>

#include "ToolFiles.h"

namespace sheetpack {

using tools::readFile;
using tools::writeIfChanged;
// "0x5a3c91e7,0x1f4b8d26,0xc07e2a95,0x6d19f3b4" → four words.
bool parseKey(const std::string& text, uint32_t key[4]);
// Makes the --key words the key the sheet is encrypted with; false, with the
// message for the maker in `problem`, when they are not four words.
bool useCipherKey(const std::string& text, std::string& problem);
// "dir/name.png" → "name.png".
std::string baseName(const std::string& path);

}  // namespace sheetpack
