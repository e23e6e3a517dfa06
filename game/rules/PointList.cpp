/*
 * Searches a list of points and writes one out as JSON, both front to back.
 */
#include "rules/PointList.h"

#include "engine/EventLog.h"

int indexOfPoint(const std::vector<engine::Vec2>& points, engine::Vec2 p) {
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i] == p) return int(i);
    return -1;
}

std::string pointsJson(const std::vector<engine::Vec2>& points) {
    std::string out = "[";
    for (const engine::Vec2& p : points) {
        // Before the first point the text is just the bracket, so only later points get a comma.
        if (out.size() > 1) out += ", ";
        out += "[" + engine::DumpWriter::number(p.x) + ", " + engine::DumpWriter::number(p.y) + "]";
    }
    return out + "]";
}
