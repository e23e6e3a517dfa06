// Trap levels played through the game binary: a step onto a fake candy and a
// path drawn into a dead end lose at once, before the boy gets there; a path
// that skips every fake wins; the notice rides beside the boy.
#include <gtest/gtest.h>

#include "BoardRun.h"
#include "TileCentre.h"

namespace {

using e2e::Played;
using e2e::tileCentre;
using nlohmann::json;

const std::vector<std::string> kLevels = {
    "1\t0\t0\t0\t3\n1\t0\t0\t0\t0\n",  // 0: a fake candy at the end of the top row
    "0\t1\t0\t0\n3\t3\t0\t1\n",        // 1: a corner on the boy's left, fakes below it
    "1\t0\t0\n3\t3\t0\n1\t0\t0\n",     // 2: one way round the fakes
};

Played play(int level, const std::string& moves) { return e2e::playLevel({"trap", kLevels}, level, moves); }

json boyAt(const json& game) {
    const auto boy = e2e::spritesShowing(game, "head_boy");
    return boy.size() == 1 ? json::array({(*boy[0])["x"], (*boy[0])["y"]}) : json();
}

TEST(TrapLevel, SteppingOnAFakeCandyLosesAtOnceWhileTheBoyIsTilesBehind) {
    const Played p = play(0, "swipe " + tileCentre(0, 0, 2, 5) + " " + tileCentre(0, 4, 2, 5) + " 4\ndump fake.json\n");
    ASSERT_EQ(p.run.status, 0) << p.run.errors;
    const json game = *e2e::findNode(p.dumpFile("fake.json")["scene"], "gaming");
    EXPECT_EQ(game["type"], "GamingTrap");
    EXPECT_EQ(game["state"]["playState"], 2);
    ASSERT_EQ(game["state"]["path"].size(), 5u);
    EXPECT_NE(boyAt(game), game["state"]["path"][3]) << "he is still at the start end of the row";
    EXPECT_NE(boyAt(game), game["state"]["path"][4]);
    EXPECT_EQ(p.sounds("Audio/lose.wav"), 1);
}

TEST(TrapLevel, ADeadEndLosesBeforeTheBoyGetsThere) {
    const Played p = play(1, "tap " + tileCentre(0, 0, 2, 4) + "\ndump corner.json\n");
    ASSERT_EQ(p.run.status, 0) << p.run.errors;
    const json game = *e2e::findNode(p.dumpFile("corner.json")["scene"], "gaming");
    EXPECT_EQ(game["state"]["playState"], 2);
    EXPECT_NE(boyAt(game), game["state"]["path"].back());
    EXPECT_EQ(game["state"]["notice"], 0);
    EXPECT_EQ(p.sounds("Audio/lose.wav"), 1);
    EXPECT_EQ(p.sounds("Audio/collected.wav"), 0) << "lost before he ate the corner's candy";
}

TEST(TrapLevel, APathThatSkipsEveryFakeWinsAndTheFakesLookLikeCandies) {
    const Played p = play(2, "dump start.json\nscreenshot notice.png\nswipe " + tileCentre(0, 0) + " " + tileCentre(0, 2) + " 2\n" +
                                 "swipe " + tileCentre(0, 2) + " " + tileCentre(2, 2) + " 2\n" +
                                 "swipe " + tileCentre(2, 2) + " " + tileCentre(2, 0) + " 2\n");
    ASSERT_EQ(p.run.status, 0) << p.run.errors;
    EXPECT_EQ(e2e::pngSize(p.run.dir / "notice.png"), std::make_pair(1280, 720));
    // At the start the notice, beside the boy, counts the one real candy next to him.
    const json start = *e2e::findNode(p.dumpFile("start.json")["scene"], "gaming");
    EXPECT_EQ(start["state"]["notice"], 1);
    bool noticeShown = false;
    for (const json& child : start["children"])
        noticeShown |= child["type"] == "Label" && child["text"] == "1" && child["z"] == 7 &&
                       double(child["x"]) > double(boyAt(start)[0]) && double(child["y"]) > double(boyAt(start)[1]);
    EXPECT_TRUE(noticeShown) << "the number up and to the right of the boy";

    const json& game = p.game();
    EXPECT_EQ(game["state"]["playState"], 1);
    EXPECT_EQ(game["state"]["tileCount"], 7) << "the fakes do not count";
    EXPECT_EQ(p.sounds("Audio/win.wav"), 1);
    EXPECT_EQ(p.sounds("Audio/lose.wav"), 0);
    // Nothing on the board is a brick; the two fakes are candy tiles with their candies still on.
    EXPECT_TRUE(e2e::spritesShowing(start, "Block").empty());
    int fakes = 0;
    for (const json& child : game["children"])
        if (child.contains("state") && child["state"].value("trapped", false)) {
            ++fakes;
            EXPECT_EQ(child["type"], "CellNormal");
            EXPECT_EQ(child.value("frame", "").rfind("Normal", 0), 0u);
        }
    EXPECT_EQ(fakes, 2);
    EXPECT_EQ(e2e::spritesShowing(game, "Candy").size(), 2u) << "only the fakes' candies are left";
}

}  // namespace
