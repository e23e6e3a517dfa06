#include "Campaign.h"

#include <algorithm>
#include <cmath>

#include "LevelCheck.h"
#include "LevelGenerator.h"
#include "ModeFolderCheck.h"
#include "ToolFiles.h"
#include "common/TextHelpers.h"

namespace fs = std::filesystem;

namespace {

// Candidates generated per level shipped, so that the pick can follow a curve.
constexpr int candidatesPerLevel = 5;

// Where on the last board size the curve ends, as a share of its candidates
// ordered by difficulty: Dark levels end gentler, as the player sees little.
size_t hardEndShare(LevelMode mode) {
    return mode == LevelMode::Dark ? 50 : 80;
}

// The board as seen in one of the eight mirror images and turns of a square
// (a turn by a quarter only when the board is square, so the size stays).
LevelGrid mirrored(const LevelGrid& grid, int variant) {
    const bool turn = (variant & 4) != 0 && grid.rows() == grid.cols();
    LevelGrid image(grid.rows(), grid.cols());
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            int sr = (variant & 1) ? grid.rows() - 1 - r : r;
            int sc = (variant & 2) ? grid.cols() - 1 - c : c;
            if (turn) std::swap(sr, sc);
            image.setCode({r, c}, grid.code({sr, sc}));
        }
    }
    return image;
}

// Two boards that are mirror images or turns of each other play the same.
bool sameLevel(const LevelGrid& a, const LevelGrid& b) {
    const std::string text = b.toText();
    for (int variant = 0; variant < 8; ++variant) {
        if (mirrored(a, variant).toText() == text) return true;
    }
    return false;
}

bool writeIfChanged(const fs::path& file, const std::string& text, std::string& error) {
    if (tools::writeIfChanged(file.string(), text)) return true;
    error = file.string() + ": cannot be written";
    return false;
}

}  // namespace

std::vector<CampaignBand> campaignBands(LevelMode mode) {
    switch (mode) {
        case LevelMode::Arcade:
            return {{3, 3, 2, 0, 1}, {3, 4, 2, 0, 2}, {4, 4, 5, 1, 3}, {4, 5, 5, 1, 3},
                    {5, 5, 6, 2, 4}, {5, 6, 6, 2, 5}, {6, 6, 7, 3, 6}, {6, 7, 7, 3, 6},
                    {7, 7, 8, 4, 7}, {7, 8, 8, 4, 8}, {8, 8, 8, 5, 9}};
        case LevelMode::Time:
            return {{3, 3, 3, 0, 1}, {3, 4, 3, 0, 2}, {4, 4, 8, 1, 3}, {4, 5, 10, 1, 3},
                    {5, 5, 12, 2, 4}, {5, 6, 12, 2, 5}, {6, 6, 12, 4, 7}};
        case LevelMode::Dark:
            return {{3, 3, 3, 0, 1}, {3, 4, 3, 0, 2}, {4, 4, 6, 1, 3}, {4, 5, 6, 1, 3},
                    {5, 5, 8, 2, 4}, {5, 6, 8, 2, 5}, {6, 6, 8, 3, 6}, {6, 7, 7, 3, 6},
                    {7, 7, 6, 4, 7}, {7, 8, 5, 4, 8}, {8, 8, 4, 5, 9}};
        case LevelMode::Trap:
            return {{3, 3, 2, 1, 1}, {3, 4, 2, 1, 2}, {4, 4, 5, 1, 3}, {4, 5, 5, 2, 3},
                    {5, 5, 6, 2, 4}, {5, 6, 6, 2, 5}, {6, 6, 7, 3, 6}, {6, 7, 7, 3, 6},
                    {7, 7, 8, 4, 7}, {7, 8, 8, 4, 8}, {8, 8, 8, 5, 9}};
    }
    return {};
}

std::vector<CampaignLevel> buildCampaign(LevelMode mode, uint64_t seed,
                                         const std::function<void(const std::string&)>& progress) {
    LevelGenerator generator(seed * 4 + static_cast<uint64_t>(mode));
    const std::vector<CampaignBand> bands = campaignBands(mode);

    // First many candidates per board size, each measured by the checker.
    std::vector<std::vector<CampaignLevel>> pools;
    int levelCount = 0;
    for (const CampaignBand& band : bands) {
        std::vector<CampaignLevel> candidates;
        const int wanted = band.levels * candidatesPerLevel;
        for (int tries = 0; static_cast<int>(candidates.size()) < wanted && tries < wanted * 4; ++tries) {
            GenerateRequest request;
            request.mode = mode;
            request.rows = band.rows;
            request.cols = band.cols;
            const int spread = band.maxBlocked - band.minBlocked + 1;
            request.blocked = band.minBlocked + tries % spread;
            // Warm-ups may allow several ways; every later level allows one.
            request.unique = levelCount + band.levels > firstUniqueLevel;
            std::optional<LevelGrid> grid = generator.generate(request);
            if (!grid) continue;
            const bool seen = std::any_of(candidates.begin(), candidates.end(),
                                          [&grid](const CampaignLevel& c) { return sameLevel(c.grid, *grid); });
            if (seen) continue;
            const LevelReport report = checkLevel(grid->toText(), mode, tableSolutionCap);
            if (!report.ok) continue;
            candidates.push_back({*grid, std::max<long long>(1, report.difficulty)});
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const CampaignLevel& a, const CampaignLevel& b) { return a.difficulty < b.difficulty; });
        pools.push_back(std::move(candidates));
        levelCount += band.levels;
    }
    if (pools.empty() || pools.front().empty() || pools.back().empty()) return {};

    // Then a curve of difficulty rising by the same factor from level to level,
    // from the easiest first board to the hard end of the last board size, and
    // for every level the candidate of its size nearest to the curve. Within a
    // size the picks are played easiest first.
    const double first = static_cast<double>(pools.front().front().difficulty);
    const std::vector<CampaignLevel>& last = pools.back();
    const double top = static_cast<double>(last[last.size() * hardEndShare(mode) / 100].difficulty);
    std::vector<CampaignLevel> levels;
    for (size_t b = 0; b < bands.size(); ++b) {
        std::vector<CampaignLevel>& pool = pools[b];
        std::vector<CampaignLevel> picks;
        for (int i = 0; i < bands[b].levels && !pool.empty(); ++i) {
            const double share = static_cast<double>(levels.size() + picks.size()) / std::max(1, levelCount - 1);
            const double target = std::log(first) + share * (std::log(top) - std::log(first));
            const auto nearest = std::min_element(pool.begin(), pool.end(), [target](const CampaignLevel& a, const CampaignLevel& c) {
                return std::abs(std::log(static_cast<double>(a.difficulty)) - target) <
                       std::abs(std::log(static_cast<double>(c.difficulty)) - target);
            });
            picks.push_back(*nearest);
            pool.erase(nearest);
        }
        std::stable_sort(picks.begin(), picks.end(),
                         [](const CampaignLevel& a, const CampaignLevel& c) { return a.difficulty < c.difficulty; });
        levels.insert(levels.end(), picks.begin(), picks.end());
        if (progress) {
            progress(modeName(mode) + " " + integer2string(bands[b].rows) + "x" + integer2string(bands[b].cols) + ": " +
                     integer2string(static_cast<int>(picks.size())) + " of " + integer2string(bands[b].levels) +
                     " levels picked from " + integer2string(static_cast<int>(picks.size() + pool.size())) +
                     " candidates");
        }
    }
    return levels;
}

bool writeCampaign(const std::vector<CampaignLevel>& levels, const fs::path& folder, std::string& error) {
    std::error_code made;
    fs::create_directories(folder, made);
    std::vector<std::string> progress;
    for (size_t n = 0; n < levels.size(); ++n) {
        const fs::path file = folder / (integer2string(static_cast<int>(n)) + ".txt");
        if (!writeIfChanged(file, levels[n].grid.toText(), error)) return false;
        progress.push_back(n == 0 ? "0" : "-1");
    }
    // Level files left over from a longer run would make a gap-free folder
    // with more levels than Level.txt lists.
    for (int n = static_cast<int>(levels.size());; ++n) {
        std::error_code gone;
        if (!fs::remove(folder / (integer2string(n) + ".txt"), gone)) break;
    }
    return writeIfChanged(folder / "Level.txt", joinLines(progress), error);
}
