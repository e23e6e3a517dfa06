// A level played at the keyboard through the game binary: the arrows draw
// from the head of the path (a brick refused as under a finger), Ctrl+Z,
// Ctrl+Y and Ctrl+R take a star each as the buttons do, Space pauses and
// resumes, and the ribbon on the board follows the path through all of it.
#include <gtest/gtest.h>

#include <sstream>

#include "BoardRun.h"
#include "TileCentre.h"

namespace {

using e2e::Played;
using nlohmann::json;

// One way round the bricks: right, right, down, down, left, left.
const std::vector<std::string> kLevels = {"1\t0\t0\n3\t3\t0\n1\t0\t0\n"};

json points(std::initializer_list<std::pair<int, int>> tiles) {
    json out = json::array();
    for (auto [row, col] : tiles) {
        std::istringstream at(e2e::tileCentre(row, col));
        double x = 0, y = 0;
        at >> x >> y;
        out.push_back(json::array({x, y}));
    }
    return out;
}

// The dump's path and ribbon, each point rounded down to whole pixels as a script's coordinates are.
json whole(const json& list) {
    json out = json::array();
    for (const json& p : list) out.push_back(json::array({int(p[0].get<double>()), int(p[1].get<double>())}));
    return out;
}

struct Board {
    json path, redo, ribbon;
    bool paused = false;
    bool pauseOverlay = false;
    int stars = 0;
};

Board seen(const json& dump) {
    Board b;
    const json& game = *e2e::findNode(dump["scene"], "gaming");
    b.path = whole(game["state"]["path"]);
    b.redo = whole(game["state"]["redoList"]);
    if (const json* ribbon = e2e::findNode(game, "ribbon")) b.ribbon = whole((*ribbon)["state"]["points"]);
    b.paused = game["paused"];
    for (const json& child : dump["scene"]["children"]) b.pauseOverlay |= child["type"] == "PauseScreen";
    b.stars = dump["database"]["moneyReal"].get<int>() + dump["database"]["moneyActive"].get<int>();
    return b;
}

TEST(KeyboardLevel, ALevelDrawnUndoneRedoneResetPausedAndWonAtTheKeyboard) {
    const Played p = e2e::playLevel({"arcade", kLevels, e2e::kRecordWithStars}, 0,
                                    "key down\n"  // onto a brick: refused
                                    "key right\nkey right\ndump drawn.json\n"
                                    "key ctrl+z\ndump undone.json\n"
                                    "key ctrl+y\nkey ctrl+r\ndump reset.json\n"
                                    "key space\nkey right\ndump paused.json\n"
                                    "key space\n"
                                    "key right\nkey right\nkey down\nkey down\nkey left\nkey left\n");
    ASSERT_EQ(p.run.status, 0) << p.run.errors;

    const Board drawn = seen(p.dumpFile("drawn.json"));
    EXPECT_EQ(drawn.path, whole(points({{0, 0}, {0, 1}, {0, 2}})));
    EXPECT_EQ(drawn.ribbon, drawn.path);
    EXPECT_EQ(drawn.stars, 4);

    const Board undone = seen(p.dumpFile("undone.json"));
    EXPECT_EQ(undone.path, whole(points({{0, 0}, {0, 1}})));
    EXPECT_EQ(undone.redo, whole(points({{0, 2}})));
    EXPECT_EQ(undone.ribbon, undone.path) << "the tile waiting to be redone is not drawn";
    EXPECT_EQ(undone.stars, 3);

    const Board reset = seen(p.dumpFile("reset.json"));
    EXPECT_EQ(reset.path, whole(points({{0, 0}})));
    EXPECT_TRUE(reset.redo.empty());
    EXPECT_EQ(reset.ribbon, reset.path);
    EXPECT_EQ(reset.stars, 1) << "redo and reset took a star each";

    const Board paused = seen(p.dumpFile("paused.json"));
    EXPECT_TRUE(paused.pauseOverlay);
    EXPECT_TRUE(paused.paused);
    EXPECT_EQ(paused.path.size(), 1u) << "no step under the pause overlay";

    const json& game = p.game();
    EXPECT_EQ(game["state"]["playState"], 1);
    EXPECT_EQ(whole(game["state"]["path"]).size(), 7u);
    EXPECT_EQ(p.sounds("Audio/win.wav"), 1);
    EXPECT_EQ(p.sounds("Audio/button_pressed.wav"), 0) << "keys are not button presses";
    int pauseScreens = 0;
    for (const json& e : p.events) pauseScreens += e["event"] == "ad" && e.value("name", "") == "Pause";
    EXPECT_EQ(pauseScreens, 1);
}

}  // namespace
