#pragma once
// Places pictures on a sprite sheet: skyline packing, bottom-left rule. Every
// picture keeps a border of `border` pixels on each side that nothing else
// uses, so the sheet writer can extrude its edge pixels there and leave a
// clear gap that scaled frames never sample across.
//
// The sheet is as small as the packing allows: its sides need not be powers
// of two (every renderer the game uses takes such textures), so no rows or
// columns are kept that no picture uses. Several widths and orders are tried
// and the smallest sheet wins; the texture it becomes is the largest piece of
// memory the game holds and the largest file it decodes at start-up.
#include <vector>

namespace sheetpack {

struct PackSize {
    int width = 0;
    int height = 0;
};

struct PackPlace {
    int x = 0;  // top-left corner of the picture itself, inside its border
    int y = 0;
};

class RectPacker {
public:
    explicit RectPacker(int border) : border_(border) {}

    // Packs every size into the smallest sheet found whose sides are each at
    // most maxSide. False when they do not fit.
    bool pack(const std::vector<PackSize>& sizes, int maxSide);

    int sheetWidth() const { return width_; }
    int sheetHeight() const { return height_; }
    // One place per size, in the order the sizes were given.
    const std::vector<PackPlace>& places() const { return places_; }

private:
    struct Segment {
        int x, y, width;
    };
    // Packs in the given order into a sheet of the given width; the used
    // width and height come back.
    bool packInWidth(const std::vector<PackSize>& sizes, const std::vector<std::size_t>& order, int width,
                     int maxHeight, std::vector<PackPlace>& out, int& usedWidth, int& usedHeight) const;
    static bool findSpot(const std::vector<Segment>& skyline, int w, int h, int width,
                         int maxHeight, std::size_t& bestIndex, int& bestY);
    static void addToSkyline(std::vector<Segment>& skyline, std::size_t index, int x, int y,
                             int w, int h);

    int border_;
    int width_ = 0;
    int height_ = 0;
    std::vector<PackPlace> places_;
};

}  // namespace sheetpack
