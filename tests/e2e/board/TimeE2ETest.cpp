// Time levels played through the game binary: the clock on the top bar runs
// the level out while the boy still walks, a quick path wins inside the
// allowance, and the clock stands still while the game is away.
#include <gtest/gtest.h>

#include "BoardRun.h"
#include "TileCentre.h"

namespace {

using e2e::Played;
using nlohmann::json;

// A row of six tiles: 2.4 s on the clock.
const std::vector<std::string> kLevels = {"1\t0\t0\t0\t0\t1\n"};

std::string at(int col) { return e2e::tileCentre(0, col, 1, 6); }

Played play(const std::string& moves) { return e2e::playLevel({"time", kLevels}, 0, moves); }

// The clock: the label on the top bar right of its centre.
std::string clockText(const json& game) {
    const json* top = e2e::findNode(game, "ttop");
    for (const json& child : game["children"])
        if (child["type"] == "Label" && child["y"] == (*top)["y"] && double(child["x"]) > double((*top)["x"]))
            return child["text"];
    return "no clock";
}

TEST(TimeLevel, TheClockRunsOutWhileTheBoyStillWalksACompletePath) {
    // One step, a long think, then the rest of the row at once: the path is
    // complete at about 2.2 s, the boy needs 0.4 s more and the clock stops at 2.4 s.
    const Played p = play("tap " + at(1) + "\nwait 1s\nscreenshot clock.png\nwait 1s\nswipe " + at(1) + " " + at(5) + " 4\n");
    ASSERT_EQ(p.run.status, 0) << p.run.errors;
    EXPECT_EQ(e2e::pngSize(p.run.dir / "clock.png"), std::make_pair(1280, 720));
    const json& game = p.game();
    EXPECT_EQ(game["type"], "GamingTime");
    EXPECT_EQ(game["state"]["playState"], 2);
    EXPECT_EQ(game["state"]["path"].size(), 6u) << "the whole row was drawn";
    EXPECT_LE(double(game["state"]["timeLeft"]), 0);
    EXPECT_EQ(clockText(game), "0");
    EXPECT_EQ(p.sounds("Audio/lose.wav"), 1);
    EXPECT_EQ(p.sounds("Audio/win.wav"), 0);
    const auto boy = e2e::spritesShowing(game, "head_boy");
    ASSERT_EQ(boy.size(), 1u);
    EXPECT_NE(json::array({(*boy[0])["x"], (*boy[0])["y"]}), game["state"]["path"].back()) << "he never got to her";
    EXPECT_TRUE(game["paused"]) << "the level ended like any lost level";
}

TEST(TimeLevel, AQuickPathWinsInsideTheAllowance) {
    const Played p = play("swipe " + at(0) + " " + at(5) + " 5\n");
    ASSERT_EQ(p.run.status, 0) << p.run.errors;
    const json& game = p.game();
    EXPECT_EQ(game["state"]["playState"], 1);
    EXPECT_EQ(game["state"]["tileCount"], 6);
    const double left = game["state"]["timeLeft"];
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 2.4);
    EXPECT_EQ(clockText(game), std::to_string(int(left) + 1));
    EXPECT_EQ(p.sounds("Audio/win.wav"), 1);
    EXPECT_EQ(p.sounds("Audio/lose.wav"), 0);
}

// Away, the clock stands still; back, the level waits under the pause
// overlay until the player goes on, and only then does the clock run out.
TEST(TimeLevel, TheClockStandsStillWhileTheGameIsAwayAndComesBackPaused) {
    const Played p = play("tap " + at(1) +
                          "\ndump before.json\nbackground\nwait 5s\nforeground\nwait 3s\n"
                          "dump after.json\nkey back\nwait 3s\n");
    ASSERT_EQ(p.run.status, 0) << p.run.errors;
    const json beforeDump = p.dumpFile("before.json"), afterDump = p.dumpFile("after.json");
    const json before = *e2e::findNode(beforeDump["scene"], "gaming");
    const json after = *e2e::findNode(afterDump["scene"], "gaming");
    EXPECT_EQ(after["state"]["timeLeft"], before["state"]["timeLeft"]);
    EXPECT_EQ(after["state"]["playState"], 0);
    EXPECT_TRUE(after["paused"]);
    EXPECT_FALSE(before["paused"]);
    EXPECT_NE(e2e::findNodeOfType(afterDump["scene"], "PauseScreen"), nullptr) << "the pause overlay is up";
    EXPECT_EQ(p.game()["state"]["playState"], 2) << "and the clock runs out once the player goes on";
}

}  // namespace
