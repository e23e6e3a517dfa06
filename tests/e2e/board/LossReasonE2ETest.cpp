// A lost level says why: the result sign shows, under its headline, one line
// for the way it was lost (the clock, a fake candy, a dead end, candies left
// behind, the level given up), in the captions' font, inside the sign and
// between the headline and the level's caption on every window shape.
// The levels are played at the keyboard, so the same script serves every size.
#include <gtest/gtest.h>

#include <array>

#include "BoardRun.h"

namespace {

using e2e::Played;
using nlohmann::json;

struct Loss {
    const char* how;
    std::string mode;
    std::string level;
    std::string moves;
    std::string reason;  // the dump's name of the reason
    std::string line;    // what the player reads
};

const Loss kLosses[] = {
    {"the clock", "time", "1\t0\t0\t0\t0\t1\n", "wait 3s\n", "clockRanOut", "The clock ran out!"},
    {"a fake candy", "trap", "1\t3\t1\t0\n0\t0\t0\t0\n0\t0\t0\t0\n", "key right\n", "fakeCandy", "That candy was a fake!"},
    {"a dead end drawn", "trap", "0\t1\t0\t0\n3\t3\t0\t1\n", "key left\n", "deadEnd", "A dead end: no way on!"},
    {"a dead end walked", "arcade", "0\t1\t0\t0\n3\t3\t3\t1\n", "key left\n", "deadEnd", "A dead end: no way on!"},
    {"the girl too early", "dark", "1\t0\t0\n0\t0\t0\n1\t0\t0\n", "key down\nkey down\n", "arrivedEarly",
     "You left candies behind!"},
    {"the back key", "arcade", "1\t0\t0\t1\n", "key right\nkey back\n", "gaveUp", "You gave the level up."},
};

// left, bottom, right, top of a node's box
std::array<double, 4> edges(const json& node) {
    const json& b = node["box"];
    return {b[0].get<double>(), b[1].get<double>(), b[0].get<double>() + b[2].get<double>(),
            b[1].get<double>() + b[3].get<double>()};
}
enum { kLeft, kBottom, kRight, kTop };

class LostResult : public ::testing::TestWithParam<std::string> {};

TEST_P(LostResult, SaysWhyUnderItsHeadlineInsideTheSign) {
    for (const Loss& loss : kLosses) {
        const Played p = e2e::playLevel({loss.mode, {loss.level}, nullptr, GetParam()}, 0, loss.moves);
        ASSERT_EQ(p.run.status, 0) << p.run.errors;
        EXPECT_EQ(p.game()["state"]["lossReason"], loss.reason) << loss.how;
        const json* result = nullptr;
        for (const json& child : p.dump["scene"]["children"])
            if (child["type"] == "ResultScreen") result = &child;
        ASSERT_NE(result, nullptr) << loss.how;
        EXPECT_TRUE((*result)["state"]["lost"]);
        EXPECT_EQ((*result)["state"]["lossReason"], loss.reason) << loss.how;
        const json* line = e2e::findNode(*result, "reason");
        ASSERT_NE(line, nullptr) << loss.how;
        EXPECT_EQ((*line)["text"], loss.line);

        const auto reason = edges(*line);
        const auto left = edges(*e2e::findNode(*result, "lef")), right = edges(*e2e::findNode(*result, "rig"));
        const auto headline = edges(*e2e::findNode(*result, "res")), level = edges(*e2e::findNode(*result, "levels"));
        const std::string where = std::string(loss.how) + " at " + GetParam();
        EXPECT_GE(reason[kLeft], left[kRight]) << where << ": over the left side of the sign";
        EXPECT_LE(reason[kRight], right[kLeft]) << where << ": over the right side of the sign";
        EXPECT_LE(reason[kTop], headline[kBottom] + 1) << where << ": under the headline";
        EXPECT_GE(reason[kBottom], level[kTop] - 1) << where << ": above the level and its time";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, LostResult,
                         ::testing::Values("1280x720", "915x412", "2400x1080", "1024x768", "720x1280"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
