#pragma once
// The property list that names every frame of a sprite sheet: for each
// picture its rectangle on the sheet (top-left origin), rotation flag, offset
// and original size, plus the sheet's texture file and size.
#include <string>
#include <vector>

namespace sheetpack {

struct SheetFrame {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    bool rotated = false;
};

struct SheetInfo {
    std::string textureFileName;
    int width = 0, height = 0;
    std::vector<SheetFrame> frames;  // sorted by name
};

// The XML text of the property list (frames written in name order).
std::string writeSheetPlist(const SheetInfo& sheet);

// Reads a property list written by writeSheetPlist (or any sheet in the same
// layout). False and a message in `error` when it is not one.
bool readSheetPlist(const std::string& xml, SheetInfo& out, std::string& error);

}  // namespace sheetpack
