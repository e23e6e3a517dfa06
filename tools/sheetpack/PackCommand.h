#pragma once
#include <string>
#include <vector>

namespace sheetpack {

// sheetpack pack --key K --out DIR/NAME.plist [--border N] [--extrude N] PICTURE.png...
// Packs the pictures (frame name = file name) into DIR/NAME.png (the name the
// game asks for), stored in the game's packed picture format and encrypted
// with the key, and writes the property list next to it.
int runPack(const std::vector<std::string>& args);

}  // namespace sheetpack
