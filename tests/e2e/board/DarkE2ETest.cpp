// A Dark level played through the game binary: the covers in the dump at the
// first frame, after a step and after an undo, and the level won under them.
#include <gtest/gtest.h>

#include "BoardRun.h"
#include "TileCentre.h"

namespace {

using nlohmann::json;

// Tiles in reading order: 0 1 2 / 3 = start, 4, 5 / 6 = brick, 7, 8 = finish.
const std::vector<std::string> kLevels = {"0\t0\t0\n1\t0\t0\n3\t0\t1\n"};

json covered(const json& dump) { return e2e::findNode(dump["scene"], "gaming")->at("state")["covered"]; }

TEST(DarkLevel, OnlyTheHeadsNeighbourhoodShowsAndTheLevelIsWonUnderTheCovers) {
    using e2e::tileCentre;
    const std::string undo = "tap " + e2e::boardButton({"dark", kLevels}, e2e::BoardButton::Undo) + "\n";
    const e2e::Played p = e2e::playLevel(
        {"dark", kLevels, e2e::kRecordWithStars}, 0,
        "dump first.json\n"
        "tap " + tileCentre(0, 0) + "\ndump step.json\nscreenshot dark.png\n" +
        undo + "wait 1\ndump undo.json\n" +
        "swipe " + tileCentre(1, 0) + " " + tileCentre(0, 0) + " 1\n" +
        "swipe " + tileCentre(0, 0) + " " + tileCentre(0, 2) + " 2\n" +
        "swipe " + tileCentre(0, 2) + " " + tileCentre(1, 2) + " 1\n" +
        "swipe " + tileCentre(1, 2) + " " + tileCentre(1, 1) + " 1\n" +
        "swipe " + tileCentre(1, 1) + " " + tileCentre(2, 1) + " 1\n" +
        "swipe " + tileCentre(2, 1) + " " + tileCentre(2, 2) + " 1\n");
    ASSERT_EQ(p.run.status, 0) << p.run.errors;
    EXPECT_EQ(e2e::pngSize(p.run.dir / "dark.png"), std::make_pair(1280, 720));
    // The start's neighbours are in sight, the brick below it among them; the
    // finish is never covered.
    EXPECT_EQ(covered(p.dumpFile("first.json")), json::array({1, 2, 5, 7}));
    EXPECT_EQ(covered(p.dumpFile("step.json")), json::array({2, 4, 5, 6, 7})) << "the sight moved with the head";
    EXPECT_EQ(covered(p.dumpFile("undo.json")), json::array({1, 2, 5, 7})) << "and back with the undo";

    const json& game = p.game();
    EXPECT_EQ(game["type"], "GamingDark");
    EXPECT_EQ(game["state"]["playState"], 1);
    EXPECT_EQ(game["state"]["tileCount"], 8);
    EXPECT_EQ(p.sounds("Audio/win.wav"), 1);
    EXPECT_EQ(p.sounds("Audio/collected.wav"), 6) << "every candy eaten, under a cover or not";
    // A cover is a plain floor picture, above everything on the board but the star counter's star.
    int covers = 0;
    for (const json& child : game["children"])
        if (child["z"] == 6 && child["type"] == "Sprite" && child.value("frame", "") != "star.png") {
            ++covers;
            EXPECT_EQ(child.value("frame", "").rfind("Normal", 0), 0u) << child;
        }
    EXPECT_EQ(covers, int(game["state"]["covered"].size()));
}

}  // namespace
