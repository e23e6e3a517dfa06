#pragma once
#include <string>
#include <vector>

namespace sheetpack {

// sheetpack contact --key K --plist DIR/NAME.plist --font FONT.ttf --out SHEET.png
//                   [EXTRA.png...]
// Unpacks the sheet and draws every frame (and every extra single picture) in
// a grid, each on a checkerboard with its name under it: one page to review
// all the game's pictures.
int runContact(const std::vector<std::string>& args);

}  // namespace sheetpack
