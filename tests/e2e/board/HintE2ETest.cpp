// The hint bulb tapped on a board of every mode: which tile glows for a path
// that can still be finished and for one that cannot, what the bulb costs,
// and when it is greyed.
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardRun.h"
#include "TileCentre.h"

namespace {

using e2e::kRecordWithStars;
using e2e::Played;
using nlohmann::json;

// Two rows of four; the top right tile is a brick (a fake candy in Trap). The
// one winning path: down, right, up, right, down, right to the girl.
//   S . . x
//   . . . F
const std::vector<std::string> kLevels = {"1\t0\t0\t3\n0\t0\t0\t1\n"};
// A tap on the bulb, where a dump of the mode's level shows it.
std::string tapBulb(const std::string& mode) { return "tap " + e2e::boardButton({mode, kLevels}, e2e::BoardButton::Hint) + "\n"; }

std::string taps(const std::vector<std::pair<int, int>>& tiles) {
    std::string script;
    for (const auto& [row, col] : tiles) script += "tap " + e2e::tileCentre(row, col, 2, 4) + "\n";
    return script;
}

Played playWithBulb(const std::string& mode, const std::string& moves, const char* record = kRecordWithStars) {
    return e2e::playLevel({mode, kLevels, record}, 0, moves);
}

TEST(HintBulb, LightsTheNextTileOrTheTileToGoBackToInEveryMode) {
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> drawn;
        int row, col;
        bool goBack;
    } cases[] = {
        // Beside the head lie the brick (or fake) and the right way down.
        {"on the way", {{1, 0}, {1, 1}, {0, 1}, {0, 2}}, 1, 2, false},
        // Along the bottom row: the top row can no longer be taken in; the
        // last tile the level is still won from is the second one of the row.
        {"off the way", {{1, 0}, {1, 1}, {1, 2}}, 1, 1, true},
        // Right from the start is already lost: back to the start itself.
        {"off from the first step", {{0, 1}, {0, 2}}, 0, 0, true},
    };
    for (const char* mode : {"arcade", "time", "dark", "trap"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(mode) + ", " + c.what);
            const Played p = playWithBulb(mode, taps(c.drawn) + "wait 0.2s\n" + tapBulb(mode));
            ASSERT_EQ(p.run.status, 0) << p.run.errors;
            const json& state = p.game()["state"];
            EXPECT_EQ(state["playState"], 0);
            ASSERT_TRUE(state["hint"].is_object()) << state.dump();
            EXPECT_EQ(state["hint"]["row"], c.row);
            EXPECT_EQ(state["hint"]["col"], c.col);
            EXPECT_EQ(state["hint"]["goBack"], c.goBack);
            // Dumped 1.5 s after the tap: half a second of the glow is left.
            EXPECT_NEAR(state["hint"]["timeLeft"].get<double>(), 0.5, 0.05);
            // The light lies on that tile; the note to go back shows only when the path must.
            bool glowOnTile = false, noteShown = false;
            for (const json& child : p.game()["children"]) {
                glowOnTile |= child.value("frame", "") == "hint_glow.png" && child["x"] == state["hint"]["x"] &&
                              child["y"] == state["hint"]["y"];
                noteShown |= child.value("text", "").rfind("Go back here!", 0) == 0;
            }
            EXPECT_TRUE(glowOnTile);
            EXPECT_EQ(noteShown, c.goBack);
            // The bulb clicks like every button, and three stars paid: the
            // second balance (1) first, then two of the three earned ones.
            EXPECT_EQ(p.sounds("Audio/button_release.wav"), 1);
            EXPECT_EQ(p.dump["database"]["moneyActive"], 0);
            EXPECT_EQ(p.dump["database"]["moneyReal"], 1);
        }
    }
}

TEST(HintBulb, InDarkTheLitTileIsUncoveredWhileItGlows) {
    // Along the bottom and up into the top row: the path must go back to
    // (1, 1), out of sight of the head at (0, 2).
    const std::string moves = taps({{1, 0}, {1, 1}, {1, 2}, {0, 2}}) + "wait 0.2s\n" + tapBulb("dark");
    const Played glowing = playWithBulb("dark", moves);
    const Played over = playWithBulb("dark", moves + "wait 1s\n");
    ASSERT_EQ(glowing.run.status, 0) << glowing.run.errors;
    ASSERT_EQ(over.run.status, 0) << over.run.errors;
    ASSERT_TRUE(glowing.game()["state"]["hint"].is_object());
    EXPECT_EQ(glowing.game()["state"]["hint"]["row"], 1);
    EXPECT_EQ(glowing.game()["state"]["hint"]["col"], 1);
    EXPECT_TRUE(over.game()["state"]["hint"].is_null());
    // Tile 5 in reading order is (1, 1): uncovered while it glows, covered again after.
    const auto covered = [](const Played& p) {
        const std::vector<int> list = p.game()["state"]["covered"].get<std::vector<int>>();
        return std::count(list.begin(), list.end(), 5) == 1;
    };
    EXPECT_FALSE(covered(glowing));
    EXPECT_TRUE(covered(over));
}

TEST(HintBulb, GreyedAndPayingNothingWithoutThreeStarsOrOnceTheLevelIsOver) {
    // Two stars only: the bulb is greyed and a tap on it does nothing.
    const char* twoStars = "5\n0\n0\n12\n1\n0\n126\n1\n1\n0\n0\n12\n1\n0\n126\n1\n100\n1\n100\n0";
    const Played poor = playWithBulb("arcade", taps({{1, 0}}) + tapBulb("arcade"), twoStars);
    ASSERT_EQ(poor.run.status, 0) << poor.run.errors;
    EXPECT_TRUE(poor.game()["state"]["hint"].is_null());
    EXPECT_EQ(poor.dump["database"]["moneyReal"], 1);
    EXPECT_EQ(poor.dump["database"]["moneyActive"], 1);
    // A level lost (given up with the back key) takes no more hints.
    const Played over = playWithBulb("arcade", taps({{1, 0}}) + "key back\n" + tapBulb("arcade"));
    ASSERT_EQ(over.run.status, 0) << over.run.errors;
    EXPECT_TRUE(over.game()["state"]["hint"].is_null());
    EXPECT_EQ(over.dump["database"]["moneyReal"], 3);
    EXPECT_EQ(over.dump["database"]["moneyActive"], 1);
    // A second tap while the tile glows pays nothing more.
    const Played twice = playWithBulb("arcade", taps({{1, 0}}) + tapBulb("arcade") + "wait 0.3s\n" + tapBulb("arcade"));
    ASSERT_EQ(twice.run.status, 0) << twice.run.errors;
    EXPECT_EQ(twice.dump["database"]["moneyReal"], 1);
    EXPECT_EQ(twice.dump["database"]["moneyActive"], 0);
}

}  // namespace
