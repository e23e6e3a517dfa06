#pragma once
// Lists of board positions (the path, the redo list): lookups and their JSON form.
#include <string>
#include <vector>

#include "engine/Types.h"

// Index of the first exactly equal point, or -1.
int indexOfPoint(const std::vector<engine::Vec2>& points, engine::Vec2 p);
// [[x, y], ...] with the shortest text that reads back as the same floats.
std::string pointsJson(const std::vector<engine::Vec2>& points);
