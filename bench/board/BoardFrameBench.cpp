// What an idle frame of play costs on an 8 x 8 board (the boy stands still at
// the end of the path, nobody touches the screen): the game layer's update as
// it is, beside the same update with the free-neighbour count of the head
// worked out again over every tile's box, as the dead-end rule once did each
// frame. The ratio of the two is the figure; the peer runs in the same process.
#include <benchmark/benchmark.h>

#include "board/GamingArcade.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Layer.h"
#include "enginetest/RecordingBackend.h"
#include "gametest/StandInAssets.h"
#include "state/Database.h"

namespace {

class IdleBoard {
public:
    IdleBoard() {
        engine::Director::getInstance().setBackend(backend.backend());
        engine::Director::getInstance().createView("bench", 1280, 720);
        engine::Files::getInstance().setWritablePath(data.path());
        engine::Files::getInstance().setSearchRoots({data.path()});
        gametest::writeStandInSheet(data);
        gametest::writeStandInFonts(data);
        Database::getInstance().Load();
        std::string level;
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 8; ++c) level += std::string(c ? "\t" : "") + (r == 0 && c == 0 ? "1" : r == 7 && c == 7 ? "1" : "0");
            level += "\n";
        }
        data.put("Maps/arcade/0.txt", level);
        game = GamingArcade::create();
        game->retain();
        game->MapInit(0);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(game, 0, "gaming");
        engine::Director::getInstance().runWithScene(scene);
        engine::Director::getInstance().stepFrame(1.0f / 60);
    }
    ~IdleBoard() {
        game->release();
        engine::Director::getInstance().reset();
        engine::Director::getInstance().setBackend(nullptr);
        engine::Files::getInstance().setSearchRoots({});
    }

    enginetest::RecordingBackend backend;
    TempFolder data;
    GamingArcade* game = nullptr;
};

void BM_IdleFrame(benchmark::State& state) {
    IdleBoard board;
    for (auto _ : state) board.game->Update(0);
}
BENCHMARK(BM_IdleFrame);

// The peer: the same frame plus the count over all 64 tiles' boxes.
void BM_IdleFrameCountingEveryTile(benchmark::State& state) {
    IdleBoard board;
    for (auto _ : state) {
        board.game->Update(0);
        benchmark::DoNotOptimize(board.game->NumAvailablilityCell(board.game->getCurrentCell(), board.game->getCells()));
    }
}
BENCHMARK(BM_IdleFrameCountingEveryTile);

}  // namespace

BENCHMARK_MAIN();
