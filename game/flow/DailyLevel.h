#pragma once
// The puzzle of the day as the board plays it: the day it belongs to, the
// mode whose rules it is played under and its map, made in the game from the
// date. It is no level of a campaign: no progress file keeps it, it costs no
// life, and its win goes to the record's daily streak.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "rules/GameModes.h"
#include "rules/LevelMap.h"

struct DailyLevel {
    int64_t day = 0;       // day number of the player's local date (days since 1970-01-01)
    std::string dateText;  // the same date as the player reads it: "2027-01-04"
    const GameMode* mode = nullptr;
    LevelRows rows;
    // One way through, tile by tile as (row, column) from the boy: shown in
    // the harness's dump so that a test can play the day without solving it.
    std::vector<std::pair<int, int>> solution;
};
