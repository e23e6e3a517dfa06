// Shipped levels played in the real game: the winning path that levelkit
// finds is drawn with the finger through the headless harness, and the game
// must call the level won. This ties the tools' reading of a level file to
// the game's own.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "ModeFolderCheck.h"
#include "PathSolver.h"

namespace fs = std::filesystem;

namespace {

constexpr float windowWidth = 1280;
constexpr float windowHeight = 720;

// Where the board puts the centre of a tile: the board is centred in the
// window, one seventh of the height is the frame unit, and five units hold the
// longer side of the board.
std::pair<float, float> tileCentre(const LevelGrid& grid, GridPos at) {
    const float unit = windowHeight / 7;
    const int rows = grid.rows();
    const int cols = grid.cols();
    const int across = static_cast<float>(rows) / static_cast<float>(cols) > 2.0f / 3.0f ? rows : cols;
    const float side = unit * 5 / static_cast<float>(across);
    const float x = windowWidth / 2 - static_cast<float>(cols) * side / 2 + (static_cast<float>(at.col) + 0.5f) * side;
    const float y =
        windowHeight / 2 - static_cast<float>(rows) * side / 2 + (static_cast<float>(rows - at.row) - 0.5f) * side;
    return {x, y};
}

std::string readAll(const fs::path& file) {
    std::string text;
    readTextFile(file, text);
    return text;
}

}  // namespace

TEST(ShippedLevelsPlay, TheSolversPathWinsInTheGame) {
    const fs::path work = fs::path(::testing::TempDir()) / "shipped_levels_play";
    for (int level : {0, 5, 21, 47, 63}) {
        fs::remove_all(work);
        fs::create_directories(work);
        const LevelGrid grid =
            LevelGrid::fromRows(readLevelMap(readAll(fs::path(SUGARTRAIL_MAPS_DIR) / "arcade" / (std::to_string(level) + ".txt"))));
        ASSERT_TRUE(grid.valid()) << level;
        const std::vector<GridPos> path = PathSolver(grid).solve();
        ASSERT_FALSE(path.empty()) << level;

        std::ostringstream script;
        script << "wait 5\n";  // the level is on screen before the finger comes down
        for (size_t i = 0; i < path.size(); ++i) {
            const auto [x, y] = tileCentre(grid, path[i]);
            script << (i == 0 ? "down " : "move ") << x << " " << y << "\n";
        }
        const auto [lastX, lastY] = tileCentre(grid, path.back());
        script << "up " << lastX << " " << lastY << "\nwait 10s\ndump " << (work / "scene.json").string() << "\nquit\n";
        std::ofstream(work / "play.txt") << script.str();

        const std::string command = std::string(SUGARTRAIL_GAME) + " --headless --no-render --size 1280x720 --assets " +
                                    SUGARTRAIL_BUILT_ASSETS + " --data-dir " + (work / "data").string() +
                                    " --open arcade:" + std::to_string(level) + " --script " +
                                    (work / "play.txt").string() + " > " + (work / "out.txt").string() + " 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << level << ": " << readAll(work / "out.txt");
        const std::string dump = readAll(work / "scene.json");
        EXPECT_TRUE(std::regex_search(dump, std::regex("\"playState\":\\s*1\\b"))) << "level " << level << " not won";
        EXPECT_TRUE(std::regex_search(dump, std::regex("\"tileCount\":\\s*" + std::to_string(grid.tileCount()) + "\\b")))
            << level;
    }
    fs::remove_all(work);
}
