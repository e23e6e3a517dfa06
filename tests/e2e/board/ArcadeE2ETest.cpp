// Arcade levels opened with --open and played by script: what the player sees
// in the dump and hears in the event log when a level is won, lost by arriving
// early, lost in a dead end and given up with the back key; what the stars pay
// for; and that the whole board shows on landscape, tablet and upright screens.
#include <gtest/gtest.h>

#include "BoardRun.h"
#include "TileCentre.h"

namespace {

using e2e::kRecordWithStars;
using e2e::Played;
using e2e::tileCentre;
using nlohmann::json;

// Levels of our own, laid into the player's folder where the game looks first.
const std::vector<std::string> kLevels = {
    "1\t0\t0\n3\t3\t0\n1\t0\t0\n",  // 0: one way round the bricks
    "1\t0\t0\n0\t0\t0\n1\t0\t0\n",  // 1: the girl is right below the boy's neighbour
    "0\t1\t0\t0\n3\t3\t3\t1\n",     // 2: a corner on the boy's left
    "",                             // 3: empty
    "1\t0\t0\n",                   // 4: no finish
    "1\t0\n1\t0\n",                 // 5: the girl right below the boy
    "1\t0\t0\t0\n0\t0\t0\t0\n0\t0\t0\t1\n",  // 6: the widest frame for its height
};

Played play(int level, const std::string& moves, const char* record = nullptr,
            const std::string& size = "1280x720") {
    return e2e::playLevel({"arcade", kLevels, record, size}, level, moves);
}

// A tap on the button of level `level`, where a dump of that level shows it.
std::string tapOn(e2e::BoardButton button, int level) {
    return "tap " + e2e::boardButton({"arcade", kLevels}, button, level) + "\n";
}

std::vector<const json*> sprites(const json& layer, const std::string& prefix) {
    return e2e::spritesShowing(layer, prefix);
}

TEST(ArcadeLevel, SolvedByTwoSwipesIsWon) {
    const Played p = play(0, "swipe " + tileCentre(0, 0) + " " + tileCentre(0, 2) + " 12\n" +
                                 "swipe " + tileCentre(0, 2) + " " + tileCentre(2, 2) + " 12\n" +
                                 "swipe " + tileCentre(2, 2) + " " + tileCentre(2, 0) + " 12\n");
    ASSERT_EQ(p.run.status, 0) << p.run.errors;
    const json& game = p.game();
    EXPECT_EQ(game["type"], "GamingArcade");
    EXPECT_EQ(game["state"]["playState"], 1);
    EXPECT_EQ(game["state"]["tileCount"], 7);
    EXPECT_EQ(game["state"]["level"], 0);
    EXPECT_EQ(game["state"]["path"].size(), 7u);
    EXPECT_TRUE(game["state"]["redoList"].empty());
    EXPECT_TRUE(game["paused"]) << "the board stops half a second after the win";

    // The boy reached the girl: both heads gave way on the finish tile.
    const auto boy = sprites(game, "head_boy");
    ASSERT_EQ(boy.size(), 1u);
    EXPECT_EQ((*boy[0])["scaleX"], 0);
    EXPECT_EQ(json::array({(*boy[0])["x"], (*boy[0])["y"]}), game["state"]["path"].back());
    // Every candy was eaten, each with its sound, and the win played once.
    EXPECT_TRUE(sprites(game, "Candy").empty());
    EXPECT_EQ(p.sounds("Audio/collected.wav"), 5);
    EXPECT_EQ(p.sounds("Audio/win.wav"), 1);
    EXPECT_EQ(p.sounds("Audio/lose.wav"), 0);
    // Every tile on the path is passed.
    int passed = 0;
    for (const json& child : game["children"])
        if (child.contains("state") && child["state"].value("passed", false)) ++passed;
    EXPECT_EQ(passed, 7);
}

TEST(ArcadeLevel, ReachingTheGirlWithCandiesLeftIsLost) {
    const Played p = play(1, "swipe " + tileCentre(0, 0) + " " + tileCentre(2, 0) + " 12\n");
    ASSERT_EQ(p.run.status, 0) << p.run.errors;
    EXPECT_EQ(p.game()["state"]["playState"], 2);
    EXPECT_EQ(p.game()["state"]["path"].size(), 3u);
    EXPECT_EQ(p.sounds("Audio/lose.wav"), 1);
    EXPECT_EQ(p.sounds("Audio/win.wav"), 0);
    EXPECT_EQ(p.sounds("Audio/collected.wav"), 1);
}

TEST(ArcadeLevel, ADeadEndIsLost) {
    const Played p = play(2, "tap " + tileCentre(0, 0, 2, 4) + "\n");
    ASSERT_EQ(p.run.status, 0) << p.run.errors;
    EXPECT_EQ(p.game()["state"]["playState"], 2);
    EXPECT_EQ(p.sounds("Audio/lose.wav"), 1);
    EXPECT_EQ(p.sounds("Audio/collected.wav"), 1);
    EXPECT_TRUE(p.game()["paused"]);
}

TEST(ArcadeLevel, UndoAndResetPressedRightAfterALossCostNothing) {
    // The player hurries to undo the step into the corner, but the level is already lost.
    const Played p = play(2, "tap " + tileCentre(0, 0, 2, 4) + "\nwait 10\n" + tapOn(e2e::BoardButton::Undo, 2) +
                                 tapOn(e2e::BoardButton::Reset, 2), kRecordWithStars);
    ASSERT_EQ(p.run.status, 0) << p.run.errors;
    const json& game = p.game();
    EXPECT_EQ(game["state"]["playState"], 2);
    EXPECT_EQ(game["state"]["path"].size(), 2u);
    EXPECT_TRUE(game["state"]["redoList"].empty());
    EXPECT_EQ(p.dump["database"]["moneyReal"], 3);
    EXPECT_EQ(p.dump["database"]["moneyActive"], 1);
    EXPECT_EQ(p.sounds("Audio/button_pressed.wav"), 2) << "the buttons still click";
    EXPECT_EQ(p.sounds("Audio/button_release.wav"), 2);
    EXPECT_EQ(sprites(game, "Candy").size(), 2u) << "the candy eaten in the corner stays eaten";
}

TEST(ArcadeLevel, TheBackKeyGivesTheLevelUp) {
    const Played p = play(0, "tap " + tileCentre(0, 1) + "\nkey back\n");
    ASSERT_EQ(p.run.status, 0) << p.run.errors;
    EXPECT_EQ(p.game()["state"]["playState"], 2);
    EXPECT_EQ(p.sounds("Audio/lose.wav"), 1);
    EXPECT_TRUE(p.game()["paused"]);
}

TEST(ArcadeLevel, UndoAndRedoButtonsCostAStarEach) {
    const std::string undo = tapOn(e2e::BoardButton::Undo, 0), redo = tapOn(e2e::BoardButton::Redo, 0);
    const std::string swipe = "swipe " + tileCentre(0, 0) + " " + tileCentre(0, 2) + " 12\n";
    const Played p = play(0, swipe + "wait 0.5s\n" + undo + redo + undo, kRecordWithStars);
    ASSERT_EQ(p.run.status, 0) << p.run.errors;
    const json& game = p.game();
    EXPECT_EQ(game["state"]["playState"], 0);
    EXPECT_EQ(game["state"]["path"].size(), 2u);
    EXPECT_EQ(game["state"]["redoList"].size(), 1u);
    // The second balance went first, then the earned stars; the counter shows what is left.
    EXPECT_EQ(p.dump["database"]["moneyActive"], 0);
    EXPECT_EQ(p.dump["database"]["moneyReal"], 1);
    bool counterShowsOne = false;
    for (const json& child : game["children"]) counterShowsOne |= child.value("text", "") == "1";
    EXPECT_TRUE(counterShowsOne);
    EXPECT_EQ(p.sounds("Audio/button_pressed.wav"), 3);
    EXPECT_EQ(p.sounds("Audio/button_release.wav"), 3);
    // The undone tile's candy is back, whole, and the boy walked back off it.
    const json undone = game["state"]["redoList"][0];
    bool candyBack = false;
    for (const json* candy : sprites(game, "Candy"))
        candyBack |= json::array({(*candy)["x"], (*candy)["y"]}) == undone && (*candy)["opacity"] == 255;
    EXPECT_TRUE(candyBack);
    const auto boy = sprites(game, "head_boy");
    ASSERT_EQ(boy.size(), 1u);
    EXPECT_EQ(json::array({(*boy[0])["x"], (*boy[0])["y"]}), game["state"]["path"].back());
}

TEST(ArcadeLevel, UndoingAMistakenStepOntoTheGirlBeforeTheBoyGetsThereSavesTheLevel) {
    // The girl touched by mistake, Undo pressed at once while the boy is still
    // on his way: he turns back, and the board is drawn again and won.
    const Played p = play(5, "tap " + tileCentre(1, 0, 2, 2) + "\n" + tapOn(e2e::BoardButton::Undo, 5) + "wait 0.5s\n" +
                                 "swipe " + tileCentre(0, 0, 2, 2) + " " + tileCentre(0, 1, 2, 2) + " 6\n" +
                                 "swipe " + tileCentre(0, 1, 2, 2) + " " + tileCentre(1, 1, 2, 2) + " 6\n" +
                                 "swipe " + tileCentre(1, 1, 2, 2) + " " + tileCentre(1, 0, 2, 2) + " 6\n",
                          kRecordWithStars);
    ASSERT_EQ(p.run.status, 0) << p.run.errors;
    EXPECT_EQ(p.game()["state"]["playState"], 1);
    EXPECT_EQ(p.sounds("Audio/lose.wav"), 0);
    EXPECT_EQ(p.sounds("Audio/win.wav"), 1);
    EXPECT_EQ(p.sounds("Audio/collected.wav"), 2);
    // One of the four stars paid for the Undo; the win's three stars came back on the result screen.
    EXPECT_EQ(p.dump["database"]["moneyActive"].get<int>(), 0);
    EXPECT_EQ(p.dump["database"]["moneyReal"].get<int>(), 3 + 3);
}

TEST(ArcadeLevel, OnATabletOrAnUprightScreenTheWholeFrameShowsClearOfTheButtons) {
    for (const char* size : {"1280x720", "1024x768", "720x1280"}) {
        const Played p = play(6, "", nullptr, size);
        ASSERT_EQ(p.run.status, 0) << p.run.errors;
        const double W = p.dump["size"][0], H = p.dump["size"][1];
        const json& game = p.game();
        std::vector<json> bars, buttons;
        for (const json& child : game["children"]) {
            const std::string name = child["name"];
            if (name == "ttop" || name == "tbot" || name == "tlef" || name == "trig") bars.push_back(child["box"]);
            if (child["type"] == "ButtonX" && name != "sound") buttons.push_back(child["box"]);
            if (name == "background") {
                // It covers the window, and an upright window does not stretch it.
                const json& box = child["box"];
                EXPECT_LE(double(box[0]), 0.01) << size;
                EXPECT_LE(double(box[1]), 0.01) << size;
                EXPECT_GE(double(box[0]) + double(box[2]), W - 0.01) << size;
                EXPECT_GE(double(box[1]) + double(box[3]), H - 0.01) << size;
                if (H > W) {
                    EXPECT_EQ(child["scaleX"], child["scaleY"]) << size;
                }
            }
        }
        ASSERT_EQ(bars.size(), 4u);
        ASSERT_EQ(buttons.size(), 6u);
        const auto overlap = [](const json& a, const json& b) {
            return double(a[0]) < double(b[0]) + double(b[2]) && double(b[0]) < double(a[0]) + double(a[2]) &&
                   double(a[1]) < double(b[1]) + double(b[3]) && double(b[1]) < double(a[1]) + double(a[3]);
        };
        for (const json& bar : bars) {
            EXPECT_GE(double(bar[0]), -0.01) << size << " " << bar;
            EXPECT_GE(double(bar[1]), -0.01) << size << " " << bar;
            EXPECT_LE(double(bar[0]) + double(bar[2]), W + 0.01) << size << " " << bar;
            EXPECT_LE(double(bar[1]) + double(bar[3]), H + 0.01) << size << " " << bar;
            for (const json& button : buttons) EXPECT_FALSE(overlap(bar, button)) << size << " " << bar << button;
        }
    }
}

TEST(ArcadeLevel, ALevelThatCannotBePlayedIsRefusedWithAMessage) {
    for (int level : {3, 4, 99999}) {  // empty, no finish, no file anywhere
        const Played p = play(level, "");
        EXPECT_EQ(p.run.status, 2) << level;
        EXPECT_NE(e2e::loggedText(p.events).find("arcade:" + std::to_string(level)), std::string::npos) << p.run.errors;
        bool told = false;
        for (const json& e : p.events)
            told = told || (e["event"] == "messagebox" && e.value("title", "") == "Info" &&
                            e.value("text", "") == "This level cannot be opened.");
        EXPECT_TRUE(told) << level;
    }
}

}  // namespace
