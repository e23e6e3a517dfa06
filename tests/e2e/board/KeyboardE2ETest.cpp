// A level played at the keyboard through the game binary: the arrows draw
// from the head of the path (a brick refused as under a finger), Ctrl+Z,
// Ctrl+Y and Ctrl+R take a star each as the buttons do, Space pauses and
// resumes, and the ribbon on the board follows the path through all of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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
        const e2e::TilePoint at = e2e::tilePoint(row, col, 3, 3);
        out.push_back(json::array({int(at.x), int(at.y)}));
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
    b.pauseOverlay = e2e::shownOfType(dump, "PauseScreen") != nullptr;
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

// A phone has no keys to list: the sign lists them once a key other than the
// back key has been used. Here the pause comes from leaving the game and
// coming back, which opens it without a key.
TEST(KeyboardLevel, ThePauseSignListsTheKeysOnlyOnceAKeyboardWasUsed) {
    for (const auto& [before, listed] : {std::pair{"", false}, std::pair{"key right\n", true}}) {
        const Played p = e2e::playLevel({"arcade", kLevels, nullptr, "915x412"}, 0,
                                        std::string(before) + "background\nforeground\nwait 30\ndump paused.json\n");
        ASSERT_EQ(p.run.status, 0) << p.run.errors;
        const json dump = p.dumpFile("paused.json");
        const json* sign = e2e::findNodeOfType(dump["scene"], "PauseScreen");
        ASSERT_NE(sign, nullptr) << "coming back opened the pause overlay";
        bool keysListed = false;
        for (const json& child : (*sign)["children"]) keysListed |= child.value("text", "") == "Space/P: pause";
        EXPECT_EQ(keysListed, listed) << (*before ? before : "no key");
    }
}

TEST(KeyboardLevel, ThePauseSignListsTheKeysBesideItsButtonsAtEverySize) {
    const std::vector<std::string> lines = {"Arrows: draw", "Space/P: pause", "Ctrl+Z: undo", "Ctrl+Y: redo",
                                            "Ctrl+R: reset"};
    for (const char* size : {"1280x720", "1024x768", "800x480"}) {
        const Played p = e2e::playLevel({"arcade", kLevels, nullptr, size}, 0, "key p\ndump paused.json\n");
        ASSERT_EQ(p.run.status, 0) << p.run.errors;
        const json dump = p.dumpFile("paused.json");
        const json* sign = e2e::shownOfType(dump, "PauseScreen");
        ASSERT_NE(sign, nullptr) << size;
        const auto box = [](const json& node) { return std::array<double, 4>{node["box"][0], node["box"][1],
                                                                             node["box"][2], node["box"][3]}; };
        const auto left = box(*e2e::findNode(*sign, "lef")), right = box(*e2e::findNode(*sign, "rig"));
        std::vector<std::array<double, 4>> buttons;
        for (const json& child : (*sign)["children"])
            if (child["type"] == "ButtonX") buttons.push_back(box(child));
        int found = 0;
        for (const json& child : (*sign)["children"]) {
            const std::string text = child.value("text", "");
            if (std::find(lines.begin(), lines.end(), text) == lines.end()) continue;
            ++found;
            const auto b = box(child);
            EXPECT_GE(b[0], left[0] + left[2]) << size << " " << text << " runs onto the left side of the sign";
            EXPECT_LE(b[0] + b[2], right[0]) << size << " " << text << " runs onto the right side";
            for (const auto& button : buttons)
                EXPECT_TRUE(b[0] + b[2] <= button[0] || b[0] >= button[0] + button[2] || b[1] + b[3] <= button[1] ||
                            b[1] >= button[1] + button[3])
                    << size << " " << text << " lies on a button";
        }
        EXPECT_EQ(found, int(lines.size())) << size;
    }
}

}  // namespace
