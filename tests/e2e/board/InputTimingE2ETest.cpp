// Levels played through the game binary with the input arriving the way a
// real finger, mouse or keyboard delivers it: several moves between two
// frames, a key while a button is held down, keys and buttons in the half
// second between the end of a level and its result. The rules hold whatever
// the timing: what the player hears, pays and keeps is the same.
#include <gtest/gtest.h>

#include <fstream>

#include "BoardRun.h"
#include "TileCentre.h"

namespace {

using e2e::Played;
using nlohmann::json;


const json* resultOf(const json& dump) { return e2e::shownOfType(dump, "ResultScreen"); }
bool shown(const json& dump, const std::string& type) { return e2e::shownOfType(dump, type) != nullptr; }
// The board's state in a dump; null when the level is no longer on screen.
json boardState(const json& dump) {
    const json* game = e2e::findNode(dump["scene"], "gaming");
    return game && game->contains("state") ? (*game)["state"] : json();
}
int stars(const json& dump) { return dump["database"]["moneyReal"].get<int>() + dump["database"]["moneyActive"].get<int>(); }
int pageChanges(const Played& p) {
    int n = 0;
    for (const json& e : p.events) n += e["event"] == "scene" && e["action"] == "replace" && e["frame"] > 0;
    return n;
}
std::string firstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// --- a fake candy crossed between two frames ---------------------------------------------

// The girl two tiles right of the boy with a fake candy between them. The
// path boy, fake, then round the bottom rows to the girl is as long as the
// tile count, and leaves the candy at (1, 2) unvisited.
const std::vector<std::string> kFakeBetween = {"1\t3\t1\t0\n0\t0\t0\t0\n0\t0\t0\t0\n"};
const std::vector<std::pair<int, int>> kPastTheFake = {{0, 1}, {1, 1}, {1, 0}, {2, 0}, {2, 1},
                                                       {2, 2}, {2, 3}, {1, 3}, {0, 3}, {0, 2}};
std::string fakeTile(int row, int col) { return e2e::tileCentre(row, col, 3, 4); }

TEST(InputTiming, AFakeCandyCrossedWithinOneFrameLosesOnIt) {
    std::string allAtOnce = "moves", onePerFrame;
    for (auto [row, col] : kPastTheFake) {
        allAtOnce += " " + fakeTile(row, col);
        onePerFrame += "move " + fakeTile(row, col) + "\n";
    }
    const struct {
        const char* how;
        std::string moves;
    } cases[] = {
        {"onto the fake and past it in one frame", "moves " + fakeTile(0, 1) + " " + fakeTile(1, 1) + "\n"},
        {"the whole path past the fake in one frame", allAtOnce + "\n"},
        {"the same path one move a frame", onePerFrame},
    };
    for (const auto& c : cases) {
        const Played p = e2e::playLevel({"trap", kFakeBetween}, 0,
                                        "down " + fakeTile(0, 0) + "\n" + c.moves + "dump step.json\nup " +
                                            fakeTile(0, 2) + "\n");
        ASSERT_EQ(p.run.status, 0) << p.run.errors;
        const json step = boardState(p.dumpFile("step.json"));
        EXPECT_EQ(step["playState"], 2) << c.how << ": lost in the frame of the step";
        EXPECT_EQ(step["path"].size(), 2u) << c.how << ": the path ends on the fake";
        EXPECT_EQ(p.game()["state"]["path"].size(), 2u) << c.how;
        EXPECT_EQ(p.sounds("Audio/lose.wav"), 1) << c.how;
        EXPECT_EQ(p.sounds("Audio/win.wav"), 0) << c.how;
        const json* result = resultOf(p.dump);
        ASSERT_NE(result, nullptr) << c.how;
        EXPECT_TRUE((*result)["state"]["lost"]) << c.how;
        EXPECT_EQ(p.dump["database"]["life"], 4) << c.how;
    }
}

// --- a paying button held while its key is pressed ---------------------------------------------

class EveryMode : public ::testing::TestWithParam<std::string> {};

// A row of five: the boy, three candies, the girl.
const std::vector<std::string> kRowOfFive = {"1\t0\t0\t0\t1\n"};
std::string rowTile(int col) { return e2e::tileCentre(0, col, 1, 5); }

TEST_P(EveryMode, AButtonHeldWhileItsKeyActsPaysForOneCommand) {
    // Each command can act once; the key acts first, so the button's release
    // finds nothing to do and must not take a star for it.
    const e2e::BoardRun board{GetParam(), kRowOfFive, e2e::kRecordWithStars};
    const std::string undoButton = e2e::boardButton(board, e2e::BoardButton::Undo),
                      redoButton = e2e::boardButton(board, e2e::BoardButton::Redo),
                      resetButton = e2e::boardButton(board, e2e::BoardButton::Reset);
    const Played p = e2e::playLevel(
        board, 0,
        "tap " + rowTile(1) + "\n"
            // Undo held across frames, the key twice within one.
            "down " + undoButton + "\nbatch\nkey ctrl+z\nkey ctrl+z\nframe\nup " + undoButton + "\ndump undo.json\n"
            // Redo pressed, keyed and released within one frame.
            "batch\ndown " + redoButton + "\nkey ctrl+y\nup " + redoButton + "\nframe\ndump redo.json\n"
            // Reset held across frames.
            "down " + resetButton + "\nkey ctrl+r\nup " + resetButton + "\ndump reset.json\n");
    ASSERT_EQ(p.run.status, 0) << p.run.errors;
    const json undo = p.dumpFile("undo.json"), redo = p.dumpFile("redo.json"), reset = p.dumpFile("reset.json");
    const auto state = boardState;
    EXPECT_EQ(state(undo)["path"].size(), 1u);
    EXPECT_EQ(state(undo)["redoList"].size(), 1u);
    EXPECT_EQ(stars(undo), 3) << "one star for the one undo";
    EXPECT_EQ(state(redo)["path"].size(), 2u);
    EXPECT_TRUE(state(redo)["redoList"].empty());
    EXPECT_EQ(stars(redo), 2) << "one star for the one redo";
    EXPECT_EQ(state(reset)["path"].size(), 1u);
    EXPECT_EQ(stars(reset), 1) << "one star for the one reset";
    EXPECT_EQ(state(reset)["playState"], 0);
}

// --- the half second between the end of a level and its result ----------------------------------

// A row of four, drawn in one frame: the boy walks it and wins 17 frames later;
// the result follows half a second after that.
const std::vector<std::string> kRowOfFour = {"1\t0\t0\t1\n"};
std::string fourTile(int col) { return e2e::tileCentre(0, col, 1, 4); }
const std::string kDrawnAtOnce = "down " + fourTile(0) + "\nmoves " + fourTile(1) + " " + fourTile(2) + " " +
                                 fourTile(3) + "\nup " + fourTile(3) + "\n";
// Everything a player might do while the level ends: the back key, Menu,
// the pause button and its keys, a paying chord, an arrow, and a trip to the
// background (coming back pauses a level in play).
// Menu and pause are tapped where a dump of the board's level shows them.
std::string everyWayOut(const e2e::BoardRun& board) {
    return "key back\ntap " + e2e::boardButton(board, e2e::BoardButton::Menu) + "\ntap " +
           e2e::boardButton(board, e2e::BoardButton::Pause) +
           "\nkey space\nkey p\nkey ctrl+z\nkey left\nbackground\nforeground\nwait 1\n";
}

TEST_P(EveryMode, AWinIsKeptWhateverIsPressedBeforeTheResult) {
    const Played p = e2e::playLevel({GetParam(), kRowOfFour, e2e::kRecordWithStars}, 0,
                                    kDrawnAtOnce + "wait 20\ndump won.json\n" + everyWayOut({GetParam(), kRowOfFour}) +
                                        "dump pressed.json\n");
    ASSERT_EQ(p.run.status, 0) << p.run.errors;
    const json won = p.dumpFile("won.json"), pressed = p.dumpFile("pressed.json");
    ASSERT_EQ(boardState(won)["playState"], 1);
    ASSERT_EQ(resultOf(pressed), nullptr) << "everything was pressed before the result came";
    EXPECT_EQ(boardState(pressed)["playState"], 1);
    EXPECT_FALSE(shown(pressed, "PauseScreen"));
    EXPECT_EQ(pageChanges(p), 0) << "the level stayed on screen";

    const json* result = resultOf(p.dump);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE((*result)["state"]["lost"]);
    EXPECT_EQ(e2e::findNode(*result, "reason"), nullptr) << "a won level has no reason line";
    const int rating = (*result)["state"]["stars"];
    EXPECT_EQ(p.dump["database"]["life"], 5);
    EXPECT_EQ(stars(p.dump), stars(won) + rating) << "the stars the win earned, none spent";
    EXPECT_EQ(firstLine(p.run.dir / "data/Maps" / GetParam() / "Level.txt"), std::to_string(rating));
    EXPECT_EQ(p.sounds("Audio/win.wav"), 1);
    EXPECT_EQ(p.sounds("Audio/lose.wav"), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, EveryMode, ::testing::Values("arcade", "time", "dark", "trap"));

TEST(InputTiming, ALossIsKeptAndCostsItsLifeWhateverIsPressedBeforeTheResult) {
    // The boy's left neighbour is a corner with bricks below: a dead end.
    const std::vector<std::string> corner = {"0\t1\t0\t0\n3\t3\t3\t1\n"};
    const Played p = e2e::playLevel({"arcade", corner, e2e::kRecordWithStars}, 0,
                                    "tap " + e2e::tileCentre(0, 0, 2, 4) + "\nwait 10\ndump lost.json\n" +
                                        everyWayOut({"arcade", corner}) + "dump pressed.json\n");
    ASSERT_EQ(p.run.status, 0) << p.run.errors;
    ASSERT_EQ(boardState(p.dumpFile("lost.json"))["playState"], 2);
    ASSERT_EQ(resultOf(p.dumpFile("pressed.json")), nullptr);
    EXPECT_EQ(pageChanges(p), 0);
    const json* result = resultOf(p.dump);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE((*result)["state"]["lost"]);
    EXPECT_EQ(p.dump["database"]["life"], 4);
    EXPECT_EQ(stars(p.dump), 4) << "no star spent on a lost board";
    EXPECT_EQ(p.sounds("Audio/lose.wav"), 1);
}

// --- the Time clock running out as the boy arrives ------------------------------------------------

TEST(InputTiming, TheClockRunningOutInTheFrameTheBoyReachesTheGirlStillWins) {
    // 1.6 s on the clock; drawn after 77 frames, the boy reaches the girl in
    // the very frame the clock reaches zero, and one frame later he is too late.
    const struct {
        int waitFrames;
        int playState;
    } cases[] = {{72, 1}, {73, 2}};
    for (const auto& c : cases) {
        const Played p = e2e::playLevel({"time", kRowOfFour}, 0,
                                        "wait " + std::to_string(c.waitFrames) + "\n" + kDrawnAtOnce);
        ASSERT_EQ(p.run.status, 0) << p.run.errors;
        const json& game = p.game();
        EXPECT_EQ(game["state"]["playState"], c.playState) << c.waitFrames;
        EXPECT_LE(game["state"]["timeLeft"].get<double>(), 0) << c.waitFrames;
        const json* result = resultOf(p.dump);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ((*result)["state"]["lost"], c.playState == 2);
        EXPECT_EQ(p.sounds("Audio/lose.wav"), 1) << c.waitFrames;
        if (c.playState == 1) {
            // Both sounds in one frame: the clock's, then the arrival's.
            int loseFrame = -1, winFrame = -2;
            for (const json& e : p.events) {
                if (e["event"] != "sound") continue;
                if (e["file"] == "Audio/lose.wav") loseFrame = e["frame"];
                if (e["file"] == "Audio/win.wav") winFrame = e["frame"];
            }
            EXPECT_EQ(loseFrame, winFrame);
            EXPECT_EQ(firstLine(p.run.dir / "data/Maps/time/Level.txt"), std::to_string(int((*result)["state"]["stars"])));
        } else {
            EXPECT_EQ(p.sounds("Audio/win.wav"), 0);
        }
    }
}

}  // namespace
