#pragma once
#include <string>
#include <vector>

namespace sheetpack {

// sheetpack pack --key K --out DIR/NAME.plist [--border N] [--extrude N] PICTURE.png...
// Packs the pictures (frame name = file name) into DIR/NAME.png, stored
// encrypted with the key, and writes the property list next to it.
int runPack(const std::vector<std::string>& args);

}  // namespace sheetpack
