// Every shipped level of every mode played in the real game: the winning path
// that levelkit finds is drawn with the finger through the headless harness,
// and the game must call the level won with the tile count the tool computes.
// This ties the tools' reading of a level file to the game's own. The finger
// moves one tile a frame, so a Time level is drawn well inside its allowance.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "HarnessDriver.h"
#include "LevelMode.h"
#include "puzzle/PathSolver.h"
#include "ModeFolderCheck.h"
#include "TileCentre.h"

namespace fs = std::filesystem;

namespace {

using e2e::tileCentre;

struct ShippedLevel {
    LevelMode mode;
    int level;
};

fs::path levelFile(const ShippedLevel& l) {
    return fs::path(SUGARTRAIL_MAPS_DIR) / modeFolderName(l.mode) / (std::to_string(l.level) + ".txt");
}

// Every numbered level file of every mode's folder, in level order.
std::vector<ShippedLevel> shippedLevels() {
    std::vector<ShippedLevel> levels;
    for (LevelMode mode : allLevelModes()) {
        std::vector<int> numbers;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(fs::path(SUGARTRAIL_MAPS_DIR) / modeFolderName(mode), ec)) {
            const std::string stem = entry.path().stem().string();
            if (entry.path().extension() == ".txt" && !stem.empty() &&
                std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; }))
                numbers.push_back(std::stoi(stem));
        }
        std::sort(numbers.begin(), numbers.end());
        for (int n : numbers) levels.push_back({mode, n});
    }
    return levels;
}

class ShippedLevelsPlay : public ::testing::TestWithParam<ShippedLevel> {};

TEST_P(ShippedLevelsPlay, TheSolversPathWinsInTheGame) {
    const ShippedLevel shipped = GetParam();
    std::string text;
    ASSERT_TRUE(readTextFile(levelFile(shipped), text)) << levelFile(shipped);
    const LevelGrid grid = LevelGrid::fromRows(readLevelMap(text));
    ASSERT_TRUE(grid.valid()) << grid.problem();
    const std::vector<GridPos> path = PathSolver(grid).solve();
    ASSERT_FALSE(path.empty()) << "no winning path";

    std::ostringstream script;
    script << "wait 5\n";  // the level is on screen before the finger comes down
    for (size_t i = 0; i < path.size(); ++i) {
        script << (i == 0 ? "down " : "move ") << tileCentre(path[i].row, path[i].col, grid.rows(), grid.cols()) << "\n";
    }
    // The boy walks the whole path behind the finger before the level is won.
    const int walkSeconds = 2 + static_cast<int>(path.size()) / 5;
    script << "up " << tileCentre(path.back().row, path.back().col, grid.rows(), grid.cols()) << "\nwait " << walkSeconds << "s\ndump scene.json\nquit\n";

    const std::string open = modeName(shipped.mode) + ":" + std::to_string(shipped.level);
    const e2e::GameRun run = e2e::runHeadless(e2e::freshFolder(), script.str(),
                                              {"--no-render", "--size", "1280x720", "--assets",
                                               SUGARTRAIL_BUILT_ASSETS, "--open", open});
    ASSERT_EQ(run.status, 0) << run.errors;
    const nlohmann::json dump = e2e::readJson(run.dir / "scene.json");
    const nlohmann::json* game = e2e::findNode(dump["scene"], "gaming");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ((*game)["type"], gameMode(shipped.mode).className);
    EXPECT_EQ((*game)["state"]["playState"], 1) << open << " not won";
    EXPECT_EQ((*game)["state"]["tileCount"], grid.tileCount()) << open;
    EXPECT_EQ((*game)["state"]["path"].size(), path.size()) << open;
    if (shipped.mode == LevelMode::Time) {
        EXPECT_GT((*game)["state"]["timeLeft"].get<double>(), 0) << open;
    }
}

INSTANTIATE_TEST_SUITE_P(AllModes, ShippedLevelsPlay, ::testing::ValuesIn(shippedLevels()),
                         [](const ::testing::TestParamInfo<ShippedLevel>& info) {
                             return modeName(info.param.mode) + "_" + std::to_string(info.param.level);
                         });

}  // namespace
