#include "rules/MapCheck.h"

bool isPlayableLevelMap(const LevelRows& rows) {
    if (rows.empty() || rows.front().empty()) return false;
    int people = 0;  // the first 1 is the start, the second the finish
    for (const auto& row : rows)
        for (int code : row)
            if (code == MapPerson) ++people;
    return people >= 2;
}
