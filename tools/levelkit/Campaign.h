#pragma once
// The shipped run of levels of one mode: a few warm-ups, then about thirty
// levels of each board size up to 9 x 9 (Time stops at its cap of tiles). Many
// candidates are generated per size and measured with the person-like solver;
// the pick keeps each size's levels within a narrow band of difficulty,
// played easiest first, so that every level is a little harder than the one
// before and none stands out.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "LevelMode.h"
#include "puzzle/Difficulty.h"
#include "puzzle/LevelGrid.h"

struct CampaignBand {
    int rows;
    int cols;
    int levels;      // how many levels of this size
    int minBlocked;  // bricks or fake candies per level, chosen in this range
    int maxBlocked;
};

// The sizes of a mode, smallest first.
std::vector<CampaignBand> campaignBands(LevelMode mode);

struct CampaignLevel {
    LevelGrid grid;
    Difficulty difficulty;
};

struct CampaignRequest {
    LevelMode mode = LevelMode::Arcade;
    uint64_t seed = 1;
    int threads = 1;                 // candidates are made and measured on this many threads
    int candidatesPerLevel = 12;
    std::vector<LevelGrid> avoid;    // boards of the other modes: no level may be like one of them
    int settleMoves = 0;             // Trap: tries per candidate at placing its fakes where they can be read
};

// The levels of a mode in play order; the same request gives the same levels
// whatever the number of threads. `progress` hears about every size picked.
std::vector<CampaignLevel> buildCampaign(const CampaignRequest& request,
                                         const std::function<void(const std::string&)>& progress);

// A run that grows: `levels` more levels of one of the mode's sizes after the
// run it has (`existing`, in play order), which stays exactly as it is, so
// that line n of a player's progress is still level n. The new levels are no
// easier than the last one of the run, rise from there, and keep every level
// of that size within twice the size's median. Returns the whole run; empty
// with `error` set when the mode has no such size.
std::vector<CampaignLevel> extendCampaign(const CampaignRequest& request, const std::vector<CampaignLevel>& existing,
                                          int rows, int cols, int levels, std::string& error,
                                          const std::function<void(const std::string&)>& progress);

// The tries at placing the fakes of a Trap candidate that `campaign --extend`
// makes (each is cheap: a count of solutions up to two).
constexpr int trapSettleMoves = 20000;

// Whether a level of `mode` at `position` may ship: unique, with choices,
// Trap fair, Time levels solved with the simple deductions.
bool fitsCampaign(LevelMode mode, int position, const Difficulty& difficulty);

// Trap: the unsettled choices a level may have at `position` (levels 0 to 29
// must settle every fake before the player chooses).
int unsettledAllowed(int position);

// Boards this close to another shipped board (in tiles, after turning and
// mirroring) play too much alike.
constexpr int minimumBoardDistance = 5;

// Writes 0.txt .. (n-1).txt and Level.txt (level 0 open, the rest locked) into
// `folder`, creating it when missing, and removes level files numbered beyond
// the run. Files whose text is already right are left alone. Returns false with `error` set when a file cannot be written.
bool writeCampaign(const std::vector<CampaignLevel>& levels, const std::filesystem::path& folder, std::string& error);
