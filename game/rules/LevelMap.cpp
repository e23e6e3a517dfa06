#include "rules/LevelMap.h"

#include "common/TextHelpers.h"
#include "engine/Utils.h"

LevelRows readLevelMap(const std::string& fileText) {
    return readLevelMapLines(splitLines(fileText));
}

LevelRows readLevelMapLines(const std::vector<std::string>& lines) {
    LevelRows rows;
    rows.reserve(lines.size());
    for (const std::string& line : lines) {
        std::vector<int> row;
        for (const std::string& entry : Split(line, '\t')) row.push_back(engine::stringToInt(entry));
        rows.push_back(std::move(row));
    }
    return rows;
}
