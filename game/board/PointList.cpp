/*
 * Looks up a point in a list and writes a list of points as JSON pairs, as the ribbon's state dump
 * needs.
 */
#include "board/PointList.h"

#include <charconv>

namespace {
std::string number(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // The shortest digits that read back as the same float, whatever the locale.
    return ec == std::errc() ? std::string(buffer, end) : "0";
}
}  // namespace

int indexOfPoint(const std::vector<engine::Vec2>& points, engine::Vec2 p) {
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i] == p) return int(i);
    return -1;
}

std::string pointsJson(const std::vector<engine::Vec2>& points) {
    std::string out = "[";
    for (const engine::Vec2& p : points) {
        // A length of 1 is the opening bracket alone.
        if (out.size() > 1) out += ", ";
        out += "[" + number(p.x) + ", " + number(p.y) + "]";
    }
    return out + "]";
}
