#include "RectPacker.h"

#include <algorithm>
#include <numeric>

namespace sheetpack {

namespace {
int nextPowerOfTwo(int v) {
    int p = 1;
    while (p < v) p *= 2;
    return p;
}
}  // namespace

bool RectPacker::pack(const std::vector<PackSize>& sizes, int maxSide) {
    places_.clear();
    width_ = height_ = 0;
    long long bestArea = -1;
    for (int width = 64; width <= maxSide; width *= 2) {
        std::vector<PackPlace> places;
        int used = 0;
        if (!packInWidth(sizes, width, maxSide, places, used)) continue;
        const int height = nextPowerOfTwo(std::max(used, 1));
        const long long area = (long long)width * height;
        // Prefer the smaller sheet, and the squarer one when areas tie.
        if (bestArea < 0 || area < bestArea ||
            (area == bestArea && std::abs(width - height) < std::abs(width_ - height_))) {
            bestArea = area;
            width_ = width;
            height_ = height;
            places_ = std::move(places);
        }
    }
    return bestArea >= 0;
}

bool RectPacker::packInWidth(const std::vector<PackSize>& sizes, int width, int maxHeight,
                             std::vector<PackPlace>& out, int& usedHeight) const {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (sizes[a].height != sizes[b].height) return sizes[a].height > sizes[b].height;
        return sizes[a].width > sizes[b].width;
    });
    out.assign(sizes.size(), PackPlace{});
    std::vector<Segment> skyline{{0, 0, width}};
    usedHeight = 0;
    for (std::size_t i : order) {
        const int w = sizes[i].width + 2 * border_;
        const int h = sizes[i].height + 2 * border_;
        std::size_t index = 0;
        int y = 0;
        if (!findSpot(skyline, w, h, width, maxHeight, index, y)) return false;
        const int x = skyline[index].x;
        addToSkyline(skyline, index, x, y, w, h);
        out[i] = PackPlace{x + border_, y + border_};
        usedHeight = std::max(usedHeight, y + h);
    }
    return true;
}

// Bottom-left rule on the skyline: the spot whose top edge ends lowest, then
// the leftmost.
bool RectPacker::findSpot(const std::vector<Segment>& skyline, int w, int h, int width,
                          int maxHeight, std::size_t& bestIndex, int& bestY) {
    bool found = false;
    int bestBottom = 0;
    for (std::size_t i = 0; i < skyline.size(); ++i) {
        if (skyline[i].x + w > width) break;
        int y = 0, covered = 0;
        for (std::size_t j = i; covered < w; ++j) {
            y = std::max(y, skyline[j].y);
            covered += skyline[j].width;
        }
        if (y + h > maxHeight) continue;
        if (!found || y + h < bestBottom) {
            found = true;
            bestBottom = y + h;
            bestIndex = i;
            bestY = y;
        }
    }
    return found;
}

void RectPacker::addToSkyline(std::vector<Segment>& skyline, std::size_t index, int x, int y,
                              int w, int h) {
    skyline.insert(skyline.begin() + long(index), Segment{x, y + h, w});
    // Cut away what the new segment now covers.
    for (std::size_t i = index + 1; i < skyline.size();) {
        const int end = x + w;
        if (skyline[i].x >= end) break;
        const int overlap = end - skyline[i].x;
        if (overlap >= skyline[i].width) {
            skyline.erase(skyline.begin() + long(i));
        } else {
            skyline[i].x += overlap;
            skyline[i].width -= overlap;
            break;
        }
    }
    // Merge neighbours of equal height.
    for (std::size_t i = 0; i + 1 < skyline.size();) {
        if (skyline[i].y == skyline[i + 1].y) {
            skyline[i].width += skyline[i + 1].width;
            skyline.erase(skyline.begin() + long(i + 1));
        } else {
            ++i;
        }
    }
}

}  // namespace sheetpack
