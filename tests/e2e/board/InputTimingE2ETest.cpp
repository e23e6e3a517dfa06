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

const json* resultOf(const json& dump) {
    for (const json& child : dump["scene"]["children"])
        if (child["type"] == "ResultScreen") return &child;
    return nullptr;
}
std::string firstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// A row of four, drawn in one frame: the boy walks it and wins 17 frames later;
// the result follows half a second after that.
const std::vector<std::string> kRowOfFour = {"1\t0\t0\t1\n"};
std::string fourTile(int col) { return e2e::tileCentre(0, col, 1, 4); }
const std::string kDrawnAtOnce = "down " + fourTile(0) + "\nmoves " + fourTile(1) + " " + fourTile(2) + " " +
                                 fourTile(3) + "\nup " + fourTile(3) + "\n";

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
