/*
 * Checks how engine::parseScript turns the text of a run script into a list of ScriptCommand
 * values, and how it words a refusal. The tests pass a script string together with a
 * ScriptParseContext, which tells the parser the frame rate, whether frames are drawn and which
 * extra commands to accept. Good scripts are compared command by command; bad ones must return
 * false and leave a message that opens with the number of the line at fault. Nothing is run here,
 * since parsing alone decides the outcome.
 */
#include "harness/ScriptParser.h"

#include <gtest/gtest.h>

#include "engine/Input.h"

namespace {

using engine::ScriptCommand;
using engine::ScriptOp;

// The settings shared by the tests. At 60 frames a second "wait 1.5s" becomes 90 frames, and
// "adclosed" is known to the parser only because it is listed as an extra command.
engine::ScriptParseContext context(bool rendering = true) {
    engine::ScriptParseContext c;
    c.fps = 60;
    c.rendering = rendering;
    c.extraCommands = {"adclosed"};
    return c;
}

TEST(ScriptParser, ReadsEveryCommandWithItsArguments) {
    const std::string script =
        "# a comment line\n"
        "\n"
        "wait 5\n"
        "wait 1.5s   # seconds become frames at the run's rate\n"
        "down 10 20\n"
        "move 10.5 -3\n"
        "up 1e2 0\n"
        "tap 480 270\n"
        "swipe 0 0 100 50\n"
        "swipe 0 0 100 50 3\n"
        "key back\n"
        "background\n"
        "foreground\n"
        "clock +600\n"
        "clock -30.5\n"
        "adclosed\n"
        "screenshot out/shot one.png\n"
        "dump d.json\n"
        "quit\n";
    std::vector<ScriptCommand> cmds;
    std::string error;
    ASSERT_TRUE(engine::parseScript(script, context(), cmds, error)) << error;
    // The comment and the blank line yield no command. This is an ASSERT because the checks below
    // index up to cmds[16].
    ASSERT_EQ(cmds.size(), 17u);

    EXPECT_EQ(cmds[0].op, ScriptOp::Wait);
    EXPECT_EQ(cmds[0].frames, 5);
    EXPECT_EQ(cmds[0].line, 3);
    EXPECT_EQ(cmds[1].frames, 90);
    EXPECT_EQ(cmds[2].op, ScriptOp::Down);
    EXPECT_EQ(cmds[2].a, engine::Vec2(10, 20));
    EXPECT_EQ(cmds[3].a, engine::Vec2(10.5f, -3));
    EXPECT_EQ(cmds[4].a, engine::Vec2(100, 0));
    EXPECT_EQ(cmds[5].op, ScriptOp::Tap);
    EXPECT_EQ(cmds[6].op, ScriptOp::Swipe);
    // A swipe without a step count gets 10 steps; the next one names 3.
    EXPECT_EQ(cmds[6].steps, 10);
    EXPECT_EQ(cmds[6].b, engine::Vec2(100, 50));
    EXPECT_EQ(cmds[7].steps, 3);
    EXPECT_EQ(cmds[8].op, ScriptOp::Key);
    EXPECT_EQ(cmds[8].keyCode, engine::KEY_BACK);
    EXPECT_EQ(cmds[9].op, ScriptOp::Background);
    EXPECT_EQ(cmds[10].op, ScriptOp::Foreground);
    EXPECT_DOUBLE_EQ(cmds[11].seconds, 600);
    EXPECT_DOUBLE_EQ(cmds[12].seconds, -30.5);
    EXPECT_EQ(cmds[13].op, ScriptOp::Extra);
    EXPECT_EQ(cmds[13].text, "adclosed");
    EXPECT_EQ(cmds[14].op, ScriptOp::Screenshot);
    // The file name is the rest of the line, so it may contain a space.
    EXPECT_EQ(cmds[14].text, "out/shot one.png");
    EXPECT_EQ(cmds[15].op, ScriptOp::Dump);
    EXPECT_EQ(cmds[16].op, ScriptOp::Quit);
}

// A script line that must be refused, and a piece of text its message must contain.
struct BadLine {
    std::string line;
    std::string mentions;
};

void PrintTo(const BadLine& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class ScriptParserRejects : public testing::TestWithParam<BadLine> {};

// The bad line comes third, after a good line and a comment, so the number must count both.
TEST_P(ScriptParserRejects, NamingTheLineNumber) {
    std::vector<ScriptCommand> cmds;
    std::string error;
    // A good line follows the bad one, so the error must keep the number of the line at fault and
    // not that of the last line.
    EXPECT_FALSE(engine::parseScript("wait 1\n# comment\n" + GetParam().line + "\nwait 1\n", context(), cmds, error));
    // rfind from position 0 can match only at the very start, so this tests that the message
    // begins with the prefix.
    EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
}

// Some rows sit right beside a valid form. "wait 2.5" fails because a plain wait counts whole
// frames, while "wait 1.5s" is fine; "key Left" fails because key names are lower case; "clock
// 600" lacks its sign. 1e40 is a well-formed number but too large for a float, whose limit is
// about 3.4e38. The clock row ending in 800 is one second past the largest jump.
INSTANTIATE_TEST_SUITE_P(
    BadLines, ScriptParserRejects,
    testing::Values(BadLine{"jump 3", "unknown command \"jump\""},
                    BadLine{"wait", "wait N"},
                    BadLine{"wait -1", "wait"},
                    BadLine{"wait 2.5", "wait"},
                    BadLine{"wait xs", "wait"},
                    BadLine{"tap 10", "tap X Y"},
                    BadLine{"tap 10 twenty", "two numbers"},
                    BadLine{"down 1 2 3", "down X Y"},
                    BadLine{"swipe 0 0 10", "swipe X1 Y1 X2 Y2"},
                    BadLine{"swipe 0 0 10 10 0", "STEPS"},
                    BadLine{"moves", "moves X1 Y1 X2 Y2"},
                    BadLine{"moves 1 2 3", "moves X1 Y1 X2 Y2"},
                    BadLine{"moves 1 2 3 y", "pairs of numbers"},
                    BadLine{"frame", "frame without a batch"},
                    BadLine{"batch now", "batch"},
                    BadLine{"key home", "key NAME"},
                    BadLine{"key", "key NAME"},
                    BadLine{"key ctrl+", "key NAME"},
                    BadLine{"key ctrl+ctrl+z", "key NAME"},
                    BadLine{"key Left", "key NAME"},
                    BadLine{"key left right", "key NAME"},
                    BadLine{"clock 600", "signed seconds"},
                    BadLine{"clock +soon", "signed seconds"},
                    BadLine{"clock +-5", "signed seconds"},
                    // No jump is longer than the clock's whole span, 1970 to the year 9999.
                    BadLine{"clock +1e19", "clock jumps by at most 253402300799 seconds"},
                    BadLine{"clock -1e300", "clock jumps by at most"},
                    BadLine{"clock +253402300800", "clock jumps by at most"},
                    BadLine{"tap 1e40 5", "two numbers"},
                    BadLine{"swipe 0 0 +-3 4", "four numbers"},
                    BadLine{"background now", "background"},
                    BadLine{"adclosed 1", "adclosed"},
                    BadLine{"dump", "needs a FILE"},
                    BadLine{"screenshot   ", "needs a FILE"}));

// A fast finger or mouse gives several moves, and a key, between two frames.
TEST(ScriptParser, MovesAndBatchesGatherInputForOneFrame) {
    std::vector<ScriptCommand> cmds;
    std::string error;
    ASSERT_TRUE(engine::parseScript("moves 1 2 3.5 -4 5 6\nbatch\ndown 1 1\nmoves 2 2\nkey ctrl+z\nup 2 2\nframe\n",
                                    context(), cmds, error))
        << error;
    // batch and frame stay in the list as commands of their own, and a moves line is one command
    // however many points it holds, so seven lines give seven commands.
    ASSERT_EQ(cmds.size(), 7u);
    EXPECT_EQ(cmds[0].op, ScriptOp::Moves);
    EXPECT_EQ(cmds[0].points, (std::vector<engine::Vec2>{{1, 2}, {3.5f, -4}, {5, 6}}));
    EXPECT_EQ(cmds[1].op, ScriptOp::Batch);
    EXPECT_EQ(cmds[4].op, ScriptOp::Key);
    EXPECT_EQ(cmds[6].op, ScriptOp::Frame);

    // A batch holds only touches and keys and ends with frame before anything else.
    const struct {
        const char* script;
        const char* error;
    } bad[] = {
        {"batch\nwait 1\nframe\n", "line 2: only down, move, up, tap, swipe, moves and key may come between batch (line 1) and frame"},
        {"batch\ndump d.json\nframe\n", "line 2: only down"},
        {"batch\ntap 1 1\nbatch\nframe\n", "line 3: batch inside the batch of line 1"},
        {"wait 1\nbatch\ndown 1 1\n", "line 2: batch is never ended by a frame line"},
    };
    for (const auto& b : bad) {
        EXPECT_FALSE(engine::parseScript(b.script, context(), cmds, error)) << b.script;
        EXPECT_EQ(error.rfind(b.error, 0), 0u) << error;
    }
}

// A ctrl+ prefix sets the KEY_CTRL bit on top of the key's own code. The codes are compared for
// equality, so a plain z must come without that bit.
TEST(ScriptParser, KeysByNameWithOrWithoutCtrl) {
    const struct {
        const char* name;
        int code;
    } cases[] = {
        {"back", engine::KEY_BACK},   {"left", engine::KEY_LEFT},
        {"right", engine::KEY_RIGHT}, {"up", engine::KEY_UP},
        {"down", engine::KEY_DOWN},   {"space", engine::KEY_SPACE},
        {"p", engine::KEY_P},         {"ctrl+z", engine::KEY_CTRL | engine::KEY_Z},
        {"ctrl+y", engine::KEY_CTRL | engine::KEY_Y}, {"ctrl+r", engine::KEY_CTRL | engine::KEY_R},
        {"z", engine::KEY_Z},         {"ctrl+left", engine::KEY_CTRL | engine::KEY_LEFT},
    };
    for (const auto& c : cases) {
        std::vector<ScriptCommand> cmds;
        std::string error;
        ASSERT_TRUE(engine::parseScript(std::string("key ") + c.name + "\n", context(), cmds, error)) << error;
        ASSERT_EQ(cmds.size(), 1u);
        EXPECT_EQ(cmds[0].op, ScriptOp::Key) << c.name;
        EXPECT_EQ(cmds[0].keyCode, c.code) << c.name;
    }
}

TEST(ScriptParser, ScreenshotIsRefusedUpFrontWithoutDrawing) {
    std::vector<ScriptCommand> cmds;
    std::string error;
    // The wait before it is valid, yet the script as a whole is refused, so a run without drawing
    // learns of the problem before its first command.
    EXPECT_FALSE(engine::parseScript("wait 1\nscreenshot a.png\n", context(false), cmds, error));
    EXPECT_EQ(error, "line 2: screenshot needs drawn frames, but this run has --no-render");
}

TEST(ScriptParser, GameCommandsAreUnknownUnlessTheGameRegistersThem) {
    std::vector<ScriptCommand> cmds;
    std::string error;
    // Same settings with the extra list emptied, so the word that parsed in the first test is now
    // treated like a misspelt command.
    engine::ScriptParseContext bare = context();
    bare.extraCommands.clear();
    EXPECT_FALSE(engine::parseScript("adclosed\n", bare, cmds, error));
    EXPECT_EQ(error, "line 1: unknown command \"adclosed\"");
}

}  // namespace
