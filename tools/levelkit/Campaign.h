#pragma once
// The shipped run of levels of one mode: a schedule of board sizes from a 3 x 3
// warm-up upwards, many generated candidates per size, and a pick of them
// ordered by difficulty so that every mode starts easy and gets harder steadily.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "LevelGrid.h"
#include "LevelMode.h"

struct CampaignBand {
    int rows;
    int cols;
    int levels;      // how many levels of this size
    int minBlocked;  // bricks or fake candies per level, chosen in this range
    int maxBlocked;
};

// The sizes of a mode, smallest first. Time boards stay small (the clock gives
// 0.4 s per tile); Dark boards grow more slowly (the player sees little).
std::vector<CampaignBand> campaignBands(LevelMode mode);

struct CampaignLevel {
    LevelGrid grid;
    long long difficulty;
};

// The levels of a mode in play order. `progress` hears about every level made.
std::vector<CampaignLevel> buildCampaign(LevelMode mode, uint64_t seed,
                                         const std::function<void(const std::string&)>& progress);

// Writes 0.txt .. (n-1).txt and Level.txt (level 0 open, the rest locked) into
// `folder`, creating it when missing, and removes level files numbered beyond
// the run. Files whose text is already right are left alone. Returns false with `error` set when a file cannot be written.
bool writeCampaign(const std::vector<CampaignLevel>& levels, const std::filesystem::path& folder, std::string& error);
