/*
 * Searches for a small sheet by packing the same pictures many times and keeping the best result.
 * pack runs every placement order at every trial width; packInWidth does one such run, asking
 * findSpot for a place and then telling addToSkyline to raise the outline there. The skyline is a
 * list of segments sorted by x that together span the whole width without gaps, and both helpers
 * rely on that. Inside the search sizes include the border on both sides; only the stored places
 * are moved in by it.
 */
#include "RectPacker.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace sheetpack {

namespace {

// The orders pictures are placed in: tallest first, widest first, largest
// first. Which packs tightest depends on the mix, so each is tried.
using Order = std::vector<std::size_t>;
// Returns indices into sizes, so the caller's list stays as it is. For 10x40, 30x20 and 25x25 the
// orders are 0,2,1 by height, 1,2,0 by width and 2,1,0 by area. The stable sort keeps ties in
// input order, so equal input gives an equal sheet.
std::vector<Order> placementOrders(const std::vector<PackSize>& sizes) {
    auto sorted = [&](auto before) {
        Order order(sizes.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return before(sizes[a], sizes[b]); });
        return order;
    };
    return {
        sorted([](const PackSize& a, const PackSize& b) {
            return a.height != b.height ? a.height > b.height : a.width > b.width;
        }),
        sorted([](const PackSize& a, const PackSize& b) {
            return a.width != b.width ? a.width > b.width : a.height > b.height;
        }),
        sorted([](const PackSize& a, const PackSize& b) {
            return (long long)a.width * a.height > (long long)b.width * b.height;
        }),
    };
}

// The sheet widths tried, from the widest picture up to the largest side.
constexpr int kWidthStep = 16;

}  // namespace

bool RectPacker::pack(const std::vector<PackSize>& sizes, int maxSide) {
    places_.clear();
    width_ = height_ = 0;
    int widest = 1;
    for (const PackSize& s : sizes) widest = std::max(widest, s.width + 2 * border_);
    // A width below the widest picture can never work, so there is nothing to try.
    if (widest > maxSide) return false;
    long long bestArea = -1;
    for (const Order& order : placementOrders(sizes)) {
        // The step is clamped so that maxSide itself is tried last: from 4070 with a limit of 4096
        // the widths are 4070, 4086 and 4096.
        for (int width = widest;; width = std::min(maxSide, width + kWidthStep)) {
            std::vector<PackPlace> places;
            int usedWidth = 0, usedHeight = 0;
            if (packInWidth(sizes, order, width, maxSide, places, usedWidth, usedHeight)) {
                // Measures what was used, not the width tried, so empty columns on the right are
                // dropped. With no pictures the sheet is 1x1.
                const int w = std::max(usedWidth, 1), h = std::max(usedHeight, 1);
                const long long area = (long long)w * h;
                // Prefer the smaller sheet, and the squarer one when areas tie.
                if (bestArea < 0 || area < bestArea ||
                    (area == bestArea && std::abs(w - h) < std::abs(width_ - height_))) {
                    bestArea = area;
                    width_ = w;
                    height_ = h;
                    places_ = std::move(places);
                }
            }
            if (width == maxSide) break;
        }
    }
    return bestArea >= 0;
}

bool RectPacker::packInWidth(const std::vector<PackSize>& sizes, const std::vector<std::size_t>& order, int width,
                             int maxHeight, std::vector<PackPlace>& out, int& usedWidth, int& usedHeight) const {
    out.assign(sizes.size(), PackPlace{});
    // Starts as a flat floor at y 0 over the full width.
    std::vector<Segment> skyline{{0, 0, width}};
    usedWidth = usedHeight = 0;
    for (std::size_t i : order) {
        const int w = sizes[i].width + 2 * border_;
        const int h = sizes[i].height + 2 * border_;
        std::size_t index = 0;
        int y = 0;
        if (!findSpot(skyline, w, h, width, maxHeight, index, y)) return false;
        const int x = skyline[index].x;
        addToSkyline(skyline, index, x, y, w, h);
        // Stored by picture index, not by placing order, which is what lets places() match the
        // input.
        out[i] = PackPlace{x + border_, y + border_};
        usedWidth = std::max(usedWidth, x + w);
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
        // Segments are sorted by x, so all later ones would overrun the right edge too.
        if (skyline[i].x + w > width) break;
        int y = 0, covered = 0;
        // Stays within the list because the segments reach up to width and x + w does not pass it.
        // The picture rests on the highest y it spans; space above lower segments is given up.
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
    // Example: on segments (x, y, width) {0,40,60},{60,0,40}, a 50x20 picture placed at 0,40
    // inserts {0,60,50}, and the old first segment is trimmed to {50,40,10}.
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
        // After a merge i stays put, so a run of three or more equal heights also becomes one
        // segment.
        if (skyline[i].y == skyline[i + 1].y) {
            skyline[i].width += skyline[i + 1].width;
            skyline.erase(skyline.begin() + long(i + 1));
        } else {
            ++i;
        }
    }
}

}  // namespace sheetpack
