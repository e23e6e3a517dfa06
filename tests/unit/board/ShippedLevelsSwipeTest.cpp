// Every shipped level of every mode swiped fast through the engine's input
// path, many moves between two frames as a quick finger or a mouse gives
// them. Each level is first drawn along its winning path at a random speed,
// which must win; then with random slips off the path onto any neighbour (a
// brick, a fake candy, a tile already taken, one out of turn). Whatever
// arrives in one frame, the board keeps its rules after every frame: the path
// is a chain of orthogonal steps from the boy without a brick or a repeat, a
// fake candy on it is its last tile and the level is lost, and a won level
// has every tile but the fakes on its path, none twice, ending on the girl.
#include "BoardFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>

#include "puzzle/LevelGrid.h"
#include "ModeFolderCheck.h"
#include "puzzle/PathSolver.h"
#include "board/CellBlock.h"
#include "board/CellNormal.h"
#include "rules/LevelMap.h"

namespace {

namespace fs = std::filesystem;

// The random swipes tried on each level after its winning path.
constexpr int kSlippingSwipes = 3;
// A fast finger gives up to this many moves between two frames.
constexpr int kMostMovesInAFrame = 12;
// How often the finger slips off the winning path onto a neighbour.
constexpr double kSlipChance = 0.12;
// A frame while the boy walks on with no finger down: his step takes 0.1 s.
constexpr float kWalkFrameSeconds = 0.1f;

template <typename Layer>
class ShippedLevelsSwipe : public BoardFixture<Layer> {
protected:
    // The numbered level files of the mode's shipped folder, in order.
    static std::vector<fs::path> levelFiles() {
        std::vector<std::pair<int, fs::path>> found;
        for (const auto& entry : fs::directory_iterator(fs::path(SUGARTRAIL_MAPS_DIR) / modeOf<Layer>().key)) {
            const std::string stem = entry.path().stem().string();
            if (entry.path().extension() == ".txt" && !stem.empty() &&
                std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; }))
                found.push_back({std::stoi(stem), entry.path()});
        }
        std::sort(found.begin(), found.end());
        std::vector<fs::path> files;
        for (auto& [n, file] : found) files.push_back(file);
        return files;
    }

    bool openLevel(const std::string& text, const LevelGrid& grid) {
        this->data.put(std::string(modeOf<Layer>().mapFolder) + "0.txt", text);
        this->layout = board::computeBoardLayout(1280, 720, grid.rows(), grid.cols());
        this->game = Layer::create();
        if (!this->game->MapInit(0)) return false;
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(this->game, 0, "gaming");
        this->director().runWithScene(scene);
        this->frame();
        return true;
    }

    // A point inside the tile, anywhere but its outer rim.
    engine::Vec2 somewhereOn(GridPos at, std::mt19937& random) {
        std::uniform_real_distribution<float> offset(-0.4f, 0.4f);
        const engine::Vec2 centre = this->tile(at.row, at.col);
        return centre + engine::Vec2(offset(random), offset(random)) * this->layout.tileSide;
    }

    // The tiles the finger passes: the winning path, with a slip now and then
    // onto a random neighbour on the board of the tile it is on.
    static std::vector<GridPos> fingerRoute(const std::vector<GridPos>& winning, const LevelGrid& grid,
                                            double slipChance, std::mt19937& random) {
        std::bernoulli_distribution slip(slipChance);
        std::uniform_int_distribution<int> side(0, 3);
        static const GridPos kSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        std::vector<GridPos> route;
        for (const GridPos& next : winning) {
            if (!route.empty() && slip(random)) {
                const GridPos from = route.back();
                const GridPos step = kSteps[side(random)];
                const GridPos off{from.row + step.row, from.col + step.col};
                if (grid.inside(off)) route.push_back(off);
            }
            route.push_back(next);
        }
        return route;
    }

    // What a player would call cheating or a broken board, checked after a frame.
    void expectTheRulesHold(const LevelGrid& grid, const std::string& where) {
        const std::vector<engine::Vec2>& path = this->game->getPath();
        ASSERT_FALSE(path.empty()) << where;
        ASSERT_EQ(path.front(), this->tile(grid.start().row, grid.start().col)) << where;
        std::set<std::pair<float, float>> seen;
        bool fakeOnPath = false;
        for (std::size_t i = 0; i < path.size(); ++i) {
            const Cell* cell = cellAtPoint(path[i]);
            ASSERT_NE(cell, nullptr) << where << ": step " << i << " is on no tile";
            EXPECT_EQ(dynamic_cast<const CellBlock*>(cell), nullptr) << where << ": a brick on the path";
            EXPECT_TRUE(seen.insert({path[i].x, path[i].y}).second) << where << ": a tile twice on the path";
            if (i > 0) {
                const float dx = std::fabs(path[i].x - path[i - 1].x), dy = std::fabs(path[i].y - path[i - 1].y);
                const float side = this->layout.tileSide;
                const bool orthogonal = (std::fabs(dx - side) < 0.5f && dy < 0.5f) || (std::fabs(dy - side) < 0.5f && dx < 0.5f);
                EXPECT_TRUE(orthogonal) << where << ": step " << i << " is not to a neighbour";
            }
            if (isFake(cell)) {
                fakeOnPath = true;
                EXPECT_EQ(i, path.size() - 1) << where << ": the path went on past a fake candy";
                EXPECT_EQ(this->game->getPlayState(), GamingLayer::kLost) << where << ": a fake candy on the path";
            }
        }
        if (this->game->getPlayState() != GamingLayer::kWon) return;
        EXPECT_FALSE(fakeOnPath) << where << ": won with a fake candy on the path";
        EXPECT_EQ(int(path.size()), grid.tileCount()) << where << ": won with a tile unvisited";
        EXPECT_EQ(path.back(), this->tile(grid.finish().row, grid.finish().col)) << where;
        for (const Cell* cell : this->game->getCells()) {
            if (dynamic_cast<const CellBlock*>(cell) || isFake(cell)) continue;
            EXPECT_TRUE(seen.count({cell->getPositionX(), cell->getPositionY()})) << where << ": won with a tile unvisited";
        }
    }

    // Plays one swipe along the route; answers the play state it ends in.
    int swipe(const std::vector<GridPos>& route, const LevelGrid& grid, std::mt19937& random, const std::string& where) {
        std::uniform_int_distribution<int> movesInFrame(1, kMostMovesInAFrame);
        std::vector<engine::Vec2> points;
        for (const GridPos& at : route) points.push_back(somewhereOn(at, random));
        this->backend.touchDown(points.front().x, points.front().y);
        this->frame();
        for (std::size_t i = 1; i < points.size();) {
            for (int n = movesInFrame(random); n > 0 && i < points.size(); --n, ++i)
                this->backend.touchMove(points[i].x, points[i].y);
            this->frame();
            expectTheRulesHold(grid, where);
            if (::testing::Test::HasFailure()) return this->game->getPlayState();
        }
        this->backend.touchUp(points.back().x, points.back().y);
        // The boy walks what was drawn, until the level is decided or he stands
        // at its end. No finger is down now, so the frames may be long: one
        // tenth of a second, a step of the boy each.
        for (int f = 0; f < grid.tileCount() * 3 + 20; ++f) {
            this->director().stepFrame(kWalkFrameSeconds);
            expectTheRulesHold(grid, where);
            const int state = this->game->getPlayState();
            if (::testing::Test::HasFailure() || state == GamingLayer::kWon || state == GamingLayer::kLost) break;
            if (state == GamingLayer::kPlaying && this->game->getBoyHead()->getNumberOfRunningActions() == 0 &&
                this->game->getBoyHead()->getPosition() == this->game->getPath().back())
                break;
        }
        return this->game->getPlayState();
    }

    static bool isFake(const Cell* cell) {
        const auto* normal = dynamic_cast<const CellNormal*>(cell);
        return normal && normal->getTrapped();
    }
    const Cell* cellAtPoint(engine::Vec2 p) const {
        for (const Cell* c : this->game->getCells())
            if (c->getPosition() == p) return c;
        return nullptr;
    }
};
TYPED_TEST_SUITE(ShippedLevelsSwipe, AllModes, ModeName);

TYPED_TEST(ShippedLevelsSwipe, NoFastSwipeBreaksTheRules) {
    const std::vector<fs::path> files = this->levelFiles();
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        std::string text;
        ASSERT_TRUE(readTextFile(file, text)) << file;
        const LevelGrid grid = LevelGrid::fromRows(readLevelMap(text));
        ASSERT_TRUE(grid.valid()) << file << ": " << grid.problem();
        const std::vector<GridPos> winning = PathSolver(grid).solve();
        ASSERT_FALSE(winning.empty()) << file;
        for (int trial = 0; trial <= kSlippingSwipes; ++trial) {
            // Seeded by level and swipe, so a failure replays exactly.
            std::mt19937 random(unsigned(std::stoi(file.stem().string()) * 10 + trial));
            const std::string where = file.string() + ", swipe " + std::to_string(trial);
            ASSERT_TRUE(this->openLevel(text, grid)) << where;
            const double slipChance = trial == 0 ? 0 : kSlipChance;
            const int state = this->swipe(this->fingerRoute(winning, grid, slipChance, random), grid, random, where);
            if (::testing::Test::HasFailure()) return;
            if (trial == 0) {
                EXPECT_EQ(state, GamingLayer::kWon) << where << ": the winning path drawn fast";
            }
            this->director().reset();
        }
    }
}

}  // namespace
