// Where the end-to-end tests aim their touches at tiles (e2e::tileCentre),
// held against the board the game draws: on boards of the shapes the tests
// play and the largest the game ships, on windows held across and upright,
// every tile drawn has its centre where e2e::tileCentre says, and every place
// it names has a tile. A touch aimed there is a touch on the tile a player sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "HarnessDriver.h"
#include "TileCentre.h"

namespace {

using nlohmann::json;

struct Shape {
    int rows, cols;
};

// A level of that shape: the boy at the top left, the girl at the bottom right, candies between.
std::string levelOf(Shape s) {
    std::string text;
    for (int r = 0; r < s.rows; ++r) {
        for (int c = 0; c < s.cols; ++c) {
            const bool end = (r == 0 && c == 0) || (r == s.rows - 1 && c == s.cols - 1);
            text += std::string(c ? "\t" : "") + (end ? "1" : "0");
        }
        text += "\n";
    }
    return text;
}

// The centres of the tiles on screen, from a dump of the level, sorted.
std::vector<std::pair<double, double>> drawnTileCentres(const json& dump) {
    std::vector<std::pair<double, double>> centres;
    for (const json* node : e2e::allNodes(dump["scene"])) {
        if (node->value("type", "").rfind("Cell", 0) != 0) continue;
        const json& box = (*node)["screenBox"];
        centres.emplace_back(box[0].get<double>() + box[2].get<double>() / 2,
                             box[1].get<double>() + box[3].get<double>() / 2);
    }
    std::sort(centres.begin(), centres.end());
    return centres;
}

class TilePlaces : public testing::TestWithParam<e2e::WindowPixels> {};

TEST_P(TilePlaces, EveryTileDrawnStandsWhereTheTestsTouchIt) {
    const e2e::WindowPixels window = GetParam();
    const std::string size = std::to_string(window.width) + "x" + std::to_string(window.height);
    for (const Shape shape : {Shape{3, 3}, Shape{3, 4}, Shape{2, 2}, Shape{2, 4}, Shape{2, 5}, Shape{1, 4},
                              Shape{1, 6}, Shape{4, 3}, Shape{9, 9}}) {
        SCOPED_TRACE(size + ", a board of " + std::to_string(shape.rows) + " x " + std::to_string(shape.cols));
        const auto dir = e2e::freshFolder() / (std::to_string(shape.rows) + "x" + std::to_string(shape.cols));
        std::filesystem::create_directories(dir / "data/Maps/arcade");
        std::ofstream(dir / "data/Maps/arcade/0.txt") << levelOf(shape);
        const e2e::GameRun run =
            e2e::runHeadless(dir, "wait 5\ndump level.json\n", {"--size", size, "--no-render", "--open", "arcade:0"});
        ASSERT_EQ(run.status, 0) << run.errors;
        const auto drawn = drawnTileCentres(e2e::readJson(dir / "level.json"));

        std::vector<std::pair<double, double>> aimed;
        for (int row = 0; row < shape.rows; ++row)
            for (int col = 0; col < shape.cols; ++col) {
                const e2e::TilePoint at = e2e::tilePoint(row, col, shape.rows, shape.cols, window);
                aimed.emplace_back(at.x, at.y);
            }
        std::sort(aimed.begin(), aimed.end());
        ASSERT_EQ(drawn.size(), aimed.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_NEAR(drawn[i].first, aimed[i].first, 0.5) << "tile " << i;
            EXPECT_NEAR(drawn[i].second, aimed[i].second, 0.5) << "tile " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, TilePlaces,
                         testing::Values(e2e::WindowPixels{1280, 720}, e2e::WindowPixels{2400, 1080},
                                         e2e::WindowPixels{1024, 768}, e2e::WindowPixels{720, 1280}),
                         [](const testing::TestParamInfo<e2e::WindowPixels>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
