#include "Campaign.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <optional>
#include <thread>

#include "CampaignFigures.h"
#include "ModeFolderCheck.h"
#include "ToolFiles.h"
#include "common/TextHelpers.h"
#include "puzzle/BoardLikeness.h"
#include "puzzle/FrontierCounter.h"
#include "puzzle/LevelGenerator.h"

namespace fs = std::filesystem;

namespace {

// The share of a size's candidates, ordered by guesses, that its levels are
// picked from: the easiest fifth is left out (those boards play like the size
// below), and so is the hardest fifth, where the spikes are.
constexpr double easiestShare = 0.2;
constexpr double hardestShare = 0.8;

// Rounds of candidates made for one size at most, so a run stays bounded.
constexpr size_t maxRounds = 4;
constexpr size_t maxTrapRounds = 10;  // fair Trap boards are rarer, and so are Time's simple ones

// Boards of up to this many tiles get their ends spread.
constexpr int spreadEndsUpTo = 49;

uint64_t candidateSeed(uint64_t seed, LevelMode mode, size_t band, size_t index) {
    uint64_t mixed = seed * 0x9E3779B97F4A7C15ULL + static_cast<uint64_t>(mode) * 0xD1B54A32D192ED03ULL;
    mixed ^= (static_cast<uint64_t>(band) << 40) ^ static_cast<uint64_t>(index);
    return PuzzleRandom(mixed).next();
}

bool writeIfChanged(const fs::path& file, const std::string& text, std::string& error) {
    if (tools::writeIfChanged(file.string(), text)) return true;
    error = file.string() + ": cannot be written";
    return false;
}

// Every candidate of one size, made and measured on several threads; each
// candidate has its own seed, so the order the threads finish in changes nothing.
std::vector<CampaignLevel> makeCandidates(const CampaignRequest& request, size_t bandIndex, const CampaignBand& band,
                                          size_t first, int maxUnsettled) {
    const size_t wanted = static_cast<size_t>(band.levels * request.candidatesPerLevel);
    std::vector<std::optional<CampaignLevel>> made(wanted);
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t n = next++; n < wanted; n = next++) {
            const size_t i = first + n;
            GenerateRequest generate;
            generate.mode = puzzleMode(request.mode);
            generate.rows = band.rows;
            generate.cols = band.cols;
            generate.blocked = band.minBlocked + static_cast<int>(i % static_cast<size_t>(band.maxBlocked - band.minBlocked + 1));
            generate.unique = true;
            // A 9 x 9 layout with few blocked tiles is rarely unique: give up on
            // it sooner and try the next candidate.
            generate.attempts = band.rows * band.cols >= 81 && request.mode == LevelMode::Trap ? 40 : 150;
            // Some fakes in a corner of their own: the board settles them, which keeps Trap fair.
            generate.minFakeNeighbours = 1;
            // Small boards are many to a size across the modes: spread ends keep them apart.
            generate.spreadEnds = band.rows * band.cols <= spreadEndsUpTo;
            generate.settleMoves = request.settleMoves;
            LevelGenerator generator(candidateSeed(request.seed, request.mode, bandIndex, i));
            const std::optional<LevelGrid> grid = generator.generate(generate);
            if (!grid) continue;
            if (request.mode == LevelMode::Time && grid->tileCount() > timeModeMaxTiles) continue;
            const std::vector<GridPos> path = findWinningPath(*grid);
            // An unfair Trap board is known quickly; the whole measure takes longer.
            if (request.mode == LevelMode::Trap && unsettledChoices(*grid, path) > maxUnsettled) continue;
            made[n] = CampaignLevel{*grid, measureDifficulty(*grid, generate.mode, path)};
        }
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < request.threads; ++t) threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();
    std::vector<CampaignLevel> candidates;
    for (std::optional<CampaignLevel>& level : made) {
        if (level) candidates.push_back(std::move(*level));
    }
    return candidates;
}

bool farFromAll(const LevelGrid& grid, const std::vector<LevelGrid>& shipped) {
    return std::none_of(shipped.begin(), shipped.end(),
                        [&grid](const LevelGrid& other) { return boardDistance(grid, other) < minimumBoardDistance; });
}

double medianGuesses(std::vector<CampaignLevel> picks) {
    std::sort(picks.begin(), picks.end(),
              [](const CampaignLevel& a, const CampaignLevel& b) { return a.difficulty.guesses < b.difficulty.guesses; });
    const size_t n = picks.size();
    if (n == 0) return 0;
    const double low = static_cast<double>(picks[(n - 1) / 2].difficulty.guesses);
    const double high = static_cast<double>(picks[n / 2].difficulty.guesses);
    return (low + high) / 2;
}

// `levels` candidates spread evenly over a window of the pool (ordered by
// guesses), each far enough from every board taken so far.
std::vector<CampaignLevel> pickSpread(const std::vector<CampaignLevel>& pool, int levels, double low, double high,
                                      const std::vector<LevelGrid>& shipped, long long mostGuesses = LLONG_MAX) {
    std::vector<CampaignLevel> picks;
    std::vector<LevelGrid> taken = shipped;
    std::vector<bool> used(pool.size(), false);
    const double last = static_cast<double>(pool.size() - 1);
    for (int k = 0; k < levels; ++k) {
        const double share = levels == 1 ? (low + high) / 2 : low + (high - low) * k / (levels - 1);
        const long target = std::lround(share * last);
        // The nearest free candidate to the target that plays unlike the rest.
        for (long reach = 0; reach <= static_cast<long>(pool.size()); ++reach) {
            bool found = false;
            for (long at : {target - reach, target + reach}) {
                if (at < 0 || at >= static_cast<long>(pool.size()) || used[static_cast<size_t>(at)]) continue;
                if (pool[static_cast<size_t>(at)].difficulty.guesses > mostGuesses) continue;
                if (!farFromAll(pool[static_cast<size_t>(at)].grid, taken)) continue;
                used[static_cast<size_t>(at)] = true;
                picks.push_back(pool[static_cast<size_t>(at)]);
                taken.push_back(pool[static_cast<size_t>(at)].grid);
                found = true;
                break;
            }
            if (found) break;
        }
    }
    return picks;
}

// Time: for each place in the run the candidate whose time a decision gets
// is nearest to a curve falling by the same factor from level to level, so
// that the clock presses a little harder each time, across the sizes too.
std::vector<CampaignLevel> pickAlongClock(const std::vector<CampaignLevel>& pool, int levels, int firstPosition,
                                          int runLength, double slowest, double fastest,
                                          const std::vector<LevelGrid>& shipped) {
    std::vector<CampaignLevel> picks;
    std::vector<LevelGrid> taken = shipped;
    std::vector<bool> used(pool.size(), false);
    for (int k = 0; k < levels; ++k) {
        const double share = static_cast<double>(firstPosition + k) / std::max(1, runLength - 1);
        const double target = std::log(slowest) + share * (std::log(fastest) - std::log(slowest));
        long best = -1;
        double bestGap = 0;
        for (size_t i = 0; i < pool.size(); ++i) {
            if (used[i] || !farFromAll(pool[i].grid, taken)) continue;
            const double gap = std::abs(std::log(pool[i].difficulty.secondsPerDecision) - target);
            if (best < 0 || gap < bestGap) {
                best = static_cast<long>(i);
                bestGap = gap;
            }
        }
        if (best < 0) break;
        used[static_cast<size_t>(best)] = true;
        picks.push_back(pool[static_cast<size_t>(best)]);
        taken.push_back(pool[static_cast<size_t>(best)].grid);
    }
    return picks;
}

}  // namespace

std::vector<CampaignBand> campaignBands(LevelMode mode) {
    // A few warm-ups first (small boards are few, and no two may look alike
    // across the modes), then the sizes a player grows into.
    std::vector<CampaignBand> bands = {{3, 3, 1, 1, 1}, {3, 4, 1, 1, 2}, {4, 4, 3, 1, 4}};
    if (mode == LevelMode::Time) {
        // 0.4 s a tile: the 6 x 6 boards keep at least four bricks to stay within 32 tiles.
        // Longer runs of 5 x 6 and 6 x 6: the other modes take many 5 x 5 boards.
        bands.insert(bands.end(), {{5, 5, 32, 1, 5}, {5, 6, 36, 2, 6}, {6, 6, 36, 4, 7}});
        return bands;
    }
    if (mode == LevelMode::Trap) {
        // Few fakes on the large boards: each one met is a candy the player must read.
        // The first size ends at level 29: up to there every fake is settled
        // before the player must choose, which few boards allow, and fewer
        // still of 5 x 5 that do not look alike; 5 x 6 leaves more room.
        // Fair 9 x 9 boards (at most one unsettled choice) are rare: the
        // mode ends on as many as are found, after longer runs of 7 x 7 and
        // 8 x 8.
        bands.insert(bands.end(), {{5, 6, 25, 2, 6}, {6, 6, 31, 2, 6}, {7, 7, 45, 3, 7}, {8, 8, 50, 3, 8}, {9, 9, 31, 6, 11}});
        return bands;
    }
    if (mode == LevelMode::Dark) {
        bands.insert(bands.end(), {{5, 5, 30, 1, 5}, {6, 6, 30, 2, 7}, {7, 7, 30, 4, 9}, {8, 8, 30, 6, 12}, {9, 9, 30, 8, 14}});
        return bands;
    }
    // Arcade comes after Dark and Time: 31 a size from 6 x 6 on, as the 5 x 5
    // boards are many across the modes and a few may be too like another's.
    bands.insert(bands.end(), {{5, 5, 30, 1, 6}, {6, 6, 31, 2, 7}, {7, 7, 31, 4, 9}, {8, 8, 31, 6, 12}, {9, 9, 31, 8, 14}});
    return bands;
}

int unsettledAllowed(int position) { return position <= trapFairUntil ? 0 : 1; }

bool fitsCampaign(LevelMode mode, int position, const Difficulty& difficulty) {
    if (difficulty.guesses == 0 || difficulty.capped) return false;
    if (mode == LevelMode::Time && difficulty.grade > 2) return false;
    if (mode == LevelMode::Trap && difficulty.unsettledChoices > unsettledAllowed(position)) return false;
    return true;
}

std::vector<CampaignLevel> buildCampaign(const CampaignRequest& request,
                                         const std::function<void(const std::string&)>& progress) {
    std::vector<CampaignLevel> levels;
    std::vector<LevelGrid> shipped = request.avoid;
    const std::vector<CampaignBand> bands = campaignBands(request.mode);
    int runLength = 0;
    for (const CampaignBand& band : bands) runLength += band.levels;
    // Time: from two seconds of the clock a decision down to one.
    const double slowestClock = 2.0;
    const double fastestClock = 1.0;
    for (size_t b = 0; b < bands.size(); ++b) {
        CampaignBand band = bands[b];
        const int firstPosition = static_cast<int>(levels.size());
        // Trap's first size runs to the last level that must be wholly fair,
        // however many warm-ups came out.
        if (request.mode == LevelMode::Trap && b > 0 && band.rows > 4 && bands[b - 1].rows <= 4) {
            band.levels = std::max(band.levels, trapFairUntil + 1 - firstPosition);
        }
        std::vector<CampaignLevel> pool;
        std::vector<CampaignLevel> picks;
        // More rounds of candidates while the size's levels cannot all be
        // picked (large boards, Trap's fair ones, boards too like others).
        const size_t perRound = static_cast<size_t>(band.levels * request.candidatesPerLevel);
        const size_t rounds =
            request.mode == LevelMode::Trap || request.mode == LevelMode::Time ? maxTrapRounds : maxRounds;
        for (size_t round = 0; round < rounds && static_cast<int>(picks.size()) < band.levels; ++round) {
            for (CampaignLevel& candidate :
                 makeCandidates(request, b, band, round * perRound, unsettledAllowed(firstPosition))) {
                // The strictest rule of any place in the size holds for the whole size.
                if (fitsCampaign(request.mode, firstPosition, candidate.difficulty)) pool.push_back(std::move(candidate));
            }
            if (pool.size() < static_cast<size_t>(band.levels) * 3 && round + 1 < rounds) continue;
            std::stable_sort(pool.begin(), pool.end(), [](const CampaignLevel& a, const CampaignLevel& c) {
                if (a.difficulty.guesses != c.difficulty.guesses) return a.difficulty.guesses < c.difficulty.guesses;
                return a.difficulty.grade < c.difficulty.grade;
            });
            if (pool.empty()) continue;
            // Narrow the window from the hard side until no level needs more
            // than twice the guesses of the size's median.
            if (request.mode == LevelMode::Time) {
                picks = pickAlongClock(pool, band.levels, firstPosition, runLength, slowestClock, fastestClock, shipped);
                continue;
            }
            const auto spiky = [](const std::vector<CampaignLevel>& chosen) {
                double most = 0;
                for (const CampaignLevel& pick : chosen) most = std::max(most, static_cast<double>(pick.difficulty.guesses));
                return most > 2 * medianGuesses(chosen);
            };
            for (double high = hardestShare; high >= easiestShare; high -= 0.05) {
                picks = pickSpread(pool, band.levels, easiestShare, high, shipped);
                if (!spiky(picks)) break;
            }
            // Where boards too like the others push the picks apart, leave out
            // the ones above twice the median outright.
            for (int tries = 0; tries < 5 && spiky(picks); ++tries) {
                const auto cap = static_cast<long long>(2 * medianGuesses(picks));
                picks = pickSpread(pool, band.levels, easiestShare, hardestShare, shipped, cap);
            }
        }
        // Easiest first; a Time level gives a little less time to each decision than the one before.
        std::stable_sort(picks.begin(), picks.end(), [&request](const CampaignLevel& a, const CampaignLevel& c) {
            if (request.mode == LevelMode::Time && a.difficulty.secondsPerDecision != c.difficulty.secondsPerDecision) {
                return a.difficulty.secondsPerDecision > c.difficulty.secondsPerDecision;
            }
            if (a.difficulty.guesses != c.difficulty.guesses) return a.difficulty.guesses < c.difficulty.guesses;
            return a.difficulty.grade < c.difficulty.grade;
        });
        for (const CampaignLevel& pick : picks) shipped.push_back(pick.grid);
        levels.insert(levels.end(), picks.begin(), picks.end());
        if (progress) {
            progress(modeName(request.mode) + " " + integer2string(band.rows) + "x" + integer2string(band.cols) + ": " +
                     integer2string(static_cast<int>(picks.size())) + " of " + integer2string(band.levels) +
                     " levels picked from " + integer2string(static_cast<int>(pool.size())) + " fitting candidates");
        }
    }
    return levels;
}

std::vector<CampaignLevel> extendCampaign(const CampaignRequest& request, const std::vector<CampaignLevel>& existing,
                                          int rows, int cols, int levels, std::string& error,
                                          const std::function<void(const std::string&)>& progress) {
    const std::vector<CampaignBand> bands = campaignBands(request.mode);
    const auto size = std::find_if(bands.begin(), bands.end(),
                                   [&](const CampaignBand& band) { return band.rows == rows && band.cols == cols; });
    if (size == bands.end()) {
        error = modeName(request.mode) + " has no " + integer2string(rows) + "x" + integer2string(cols) + " levels";
        return {};
    }
    CampaignBand band = *size;
    band.levels = levels;
    std::vector<LevelGrid> shipped = request.avoid;
    std::vector<CampaignLevel> sameSize;
    for (const CampaignLevel& level : existing) {
        shipped.push_back(level.grid);
        if (level.grid.rows() == rows && level.grid.cols() == cols) sameSize.push_back(level);
    }
    const int firstPosition = static_cast<int>(existing.size());
    // The run only rises: nothing easier than the level it ends on.
    const long long floor = existing.empty() ? 0 : existing.back().difficulty.guesses;
    // The candidates' seeds follow from where the run grows, so a second
    // growth of the same size draws other boards.
    const size_t seedBand = existing.size();
    const auto spiky = [&sameSize](const std::vector<CampaignLevel>& picks) {
        std::vector<CampaignLevel> all = sameSize;
        all.insert(all.end(), picks.begin(), picks.end());
        long long most = 0;
        for (const CampaignLevel& level : all) most = std::max(most, level.difficulty.guesses);
        return static_cast<double>(most) > 2 * medianGuesses(all);
    };
    std::vector<CampaignLevel> pool;
    std::vector<CampaignLevel> picks;
    const size_t perRound = static_cast<size_t>(band.levels * request.candidatesPerLevel);
    for (size_t round = 0; round < maxTrapRounds && static_cast<int>(picks.size()) < band.levels; ++round) {
        for (CampaignLevel& candidate :
             makeCandidates(request, seedBand, band, round * perRound, unsettledAllowed(firstPosition))) {
            if (candidate.difficulty.guesses >= floor &&
                fitsCampaign(request.mode, firstPosition, candidate.difficulty)) {
                pool.push_back(std::move(candidate));
            }
        }
        if (pool.size() < static_cast<size_t>(band.levels) * 3 && round + 1 < maxTrapRounds) continue;
        if (pool.empty()) continue;
        std::stable_sort(pool.begin(), pool.end(), [](const CampaignLevel& a, const CampaignLevel& c) {
            if (a.difficulty.guesses != c.difficulty.guesses) return a.difficulty.guesses < c.difficulty.guesses;
            return a.difficulty.grade < c.difficulty.grade;
        });
        // Spread over the pool from its easiest, narrowing from the hard
        // side until no level of the size stands out.
        for (double high = 1.0; high >= easiestShare; high -= 0.05) {
            picks = pickSpread(pool, band.levels, 0.0, high, shipped);
            if (!spiky(picks)) break;
        }
    }
    std::stable_sort(picks.begin(), picks.end(), [](const CampaignLevel& a, const CampaignLevel& c) {
        if (a.difficulty.guesses != c.difficulty.guesses) return a.difficulty.guesses < c.difficulty.guesses;
        return a.difficulty.grade < c.difficulty.grade;
    });
    if (progress) {
        progress(modeName(request.mode) + " " + integer2string(rows) + "x" + integer2string(cols) + ": " +
                 integer2string(static_cast<int>(picks.size())) + " of " + integer2string(levels) +
                 " levels added from " + integer2string(static_cast<int>(pool.size())) + " fitting candidates");
    }
    std::vector<CampaignLevel> run = existing;
    run.insert(run.end(), picks.begin(), picks.end());
    return run;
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
