// The shipped levels of every mode held to the figures of a run a player
// wants to finish: enough levels up to the largest boards, each harder than
// the ones before, no spikes, few levels without a choice, no two boards alike
// across the modes, Trap fair and Time leaving time to think.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <map>
#include <set>

#include "Campaign.h"
#include "CampaignFigures.h"
#include "ModeFolderCheck.h"
#include "puzzle/DailyPuzzle.h"
#include "rules/LevelMap.h"

namespace {

struct Targets {
    LevelMode mode;
    int minLevels;
    int largestSide;
    int minPerSize;              // levels of each size above the warm-ups
    int maxHighestGrade;         // Time levels are solved with the simple deductions
    double maxDecisionTimeRho;   // Time: the time a decision gets shrinks level by level (rank correlation)
};

// Every mode: at most 10 warm-ups, enough levels of each size above them, the
// guesses rising with the level number (rho >= 0.85, >= 0.5 inside a size),
// the last five among the hardest tenth, no level above twice its size's
// median, at most five without a choice. Trap: no unsettled fake up to level
// 29, at most one unsettled choice a level after.
// Trap's 9 x 9 run was grown after its first levels, with fakes placed where
// the notices give them away.
const Targets targets[] = {
    {LevelMode::Arcade, 150, 9, 20, 6, 1.0},
    {LevelMode::Time, 100, 6, 20, 2, -0.8},
    {LevelMode::Dark, 150, 9, 20, 6, 1.0},
    {LevelMode::Trap, 175, 9, 25, 6, 1.0},
};

}  // namespace

TEST(ShippedCampaign, EveryModeMeetsItsFigures) {
    std::map<LevelMode, std::vector<LevelReport>> reports;
    const FolderCheck check = checkMapsFolder(SUGARTRAIL_MAPS_DIR, [&reports](LevelMode mode, int, const LevelReport& r) {
        reports[mode].push_back(r);
    });
    ASSERT_TRUE(check.ok) << check.problem;

    std::vector<LevelGrid> boards;
    for (const Targets& t : targets) {
        const ModeFigures f = modeFigures(reports[t.mode]);
        const std::string mode = modeName(t.mode);
        EXPECT_GE(f.levels, t.minLevels) << mode;
        EXPECT_LE(f.warmUps, 10) << mode;
        EXPECT_EQ(f.largestSide, t.largestSide) << mode;
        EXPECT_GE(f.fewestPerSize, t.minPerSize) << mode;
        EXPECT_GE(f.guessRho, 0.85) << mode;
        EXPECT_GE(f.weakestSizeRho, 0.5) << mode;
        EXPECT_EQ(f.lastFiveInHardestTenth, 5) << mode;
        EXPECT_LE(f.highestToSizeMedian, 1.0) << mode << ": a level needs more than twice its size's median of guesses";
        EXPECT_LE(f.noChoice, 5) << mode;
        EXPECT_LE(f.highestGrade, t.maxHighestGrade) << mode;
        if (t.mode == LevelMode::Trap) {
            EXPECT_EQ(f.unsettledEarly, 0) << mode;
            EXPECT_LE(f.unsettledLate, 1) << mode;
        }
        if (t.mode == LevelMode::Time) {
            EXPECT_LE(f.decisionTimeRho, t.maxDecisionTimeRho) << mode;
        }
        for (const LevelReport& r : reports[t.mode]) boards.push_back(r.grid);
    }
    EXPECT_GE(closestBoards(boards), minimumBoardDistance);
}

TEST(ShippedCampaign, NoDailyBoardHasAShippedLevelsSize) {
    // The puzzle of the day is made in sizes that no shipped level has,
    // turned either way (its fallback sizes too), so the daily board can
    // never be a level of a campaign.
    std::set<std::pair<int, int>> shippedSizes;
    for (LevelMode mode : allLevelModes()) {
        const std::filesystem::path folder = std::filesystem::path(SUGARTRAIL_MAPS_DIR) / modeFolderName(mode);
        for (int level = 0;; ++level) {
            std::string text;
            if (!readTextFile(folder / (std::to_string(level) + ".txt"), text)) break;
            const LevelGrid grid = LevelGrid::fromRows(readLevelMap(text));
            shippedSizes.insert({std::min(grid.rows(), grid.cols()), std::max(grid.rows(), grid.cols())});
        }
    }
    ASSERT_GE(shippedSizes.size(), 5u);
    for (int weekday = 0; weekday < 7; ++weekday) {
        for (const DailyPlan& plan : {dailyPlan(weekday), dailyFallbackPlan(weekday)}) {
            const std::pair<int, int> size{std::min(plan.rows, plan.cols), std::max(plan.rows, plan.cols)};
            EXPECT_EQ(shippedSizes.count(size), 0u) << "weekday " << weekday << ": " << plan.rows << "x" << plan.cols;
        }
    }
}
