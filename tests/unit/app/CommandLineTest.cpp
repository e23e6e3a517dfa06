/*
 * Checks how an argument list becomes a CommandLine: the defaults, the field each option fills,
 * and the error text for input that is refused. The accepting tests go through parseOk(), which
 * fails the test with the parser's own message when parsing fails. The refusing ones run from a
 * table that pairs arguments with a piece of the expected message. Nothing is started or opened
 * here; only the parsed values are compared.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

// EXPECT and not ASSERT, because gtest's fatal assertions can only be used in functions that
// return void. After a failed parse the test therefore goes on with whatever was filled in.
CommandLine parseOk(const std::vector<std::string>& args) {
    CommandLine cl;
    std::string error;
    EXPECT_TRUE(parseCommandLine(args, cl, error)) << error;
    return cl;
}

// Options without a default stay empty optionals, so a caller can tell "not given" from a real
// value such as seed 0.
TEST(CommandLine, NoArgumentsIsADesktopRunWithDefaults) {
    const CommandLine cl = parseOk({});
    EXPECT_FALSE(cl.run.headless);
    EXPECT_FALSE(cl.run.width.has_value());
    EXPECT_TRUE(cl.run.assetRoots.empty());
    EXPECT_EQ(cl.run.fps, 60);
    EXPECT_FALSE(cl.run.seed.has_value());
    EXPECT_FALSE(cl.open.has_value());
    EXPECT_EQ(cl.ads, "house");
}

TEST(CommandLine, EveryOptionLandsInItsField) {
    // Uses both spellings, "--assets over" and "--assets=base", in one list. The seed is 2^64 - 1,
    // the largest 64-bit value, which a parser going through a signed type or a double could not
    // return exactly.
    const CommandLine cl = parseOk({"--size", "1280x720", "--assets", "over", "--assets=base", "--data-dir", "d",
                                    "--open", "trap:12", "--headless", "--script", "s.txt", "--fps", "30",
                                    "--seed", "18446744073709551615", "--clock", "1798761600.5", "--log", "l.jsonl",
                                    "--no-render", "--ads", "none"});
    // An empty optional never equals a number, so this also checks that a width was set.
    EXPECT_EQ(cl.run.width, 1280);
    EXPECT_EQ(cl.run.height, 720);
    EXPECT_EQ(cl.run.assetRoots, (std::vector<std::string>{"over", "base"}));  // order kept: earlier wins
    EXPECT_EQ(cl.run.dataDir, "d");
    // Fatal, because the next lines dereference the optional.
    ASSERT_TRUE(cl.open.has_value());
    EXPECT_EQ(cl.open->mode, "trap");
    EXPECT_EQ(cl.open->level, 12);
    EXPECT_TRUE(cl.run.headless);
    EXPECT_EQ(cl.run.scriptFile, "s.txt");
    EXPECT_EQ(cl.run.fps, 30);
    EXPECT_EQ(cl.run.seed, 18446744073709551615ull);
    EXPECT_DOUBLE_EQ(*cl.run.clockEpoch, 1798761600.5);
    EXPECT_EQ(cl.run.logFile, "l.jsonl");
    EXPECT_TRUE(cl.run.noRender);
    EXPECT_EQ(cl.ads, "none");
}

// The guide and a level are kept in two separate fields, so each --open has to clear what an
// earlier one set. Both orders are tried, since clearing could work in one direction only.
TEST(CommandLine, OpenGuideAsksForTheLessonAndTheLastOpenWins) {
    const CommandLine guide = parseOk({"--open", "guide"});
    EXPECT_TRUE(guide.openGuide);
    EXPECT_FALSE(guide.open.has_value());
    const CommandLine level = parseOk({"--open", "guide", "--open", "arcade:2"});
    EXPECT_FALSE(level.openGuide);
    ASSERT_TRUE(level.open.has_value());
    EXPECT_EQ(level.open->level, 2);
    const CommandLine lesson = parseOk({"--open=arcade:2", "--open=guide"});
    EXPECT_TRUE(lesson.openGuide);
    EXPECT_FALSE(lesson.open.has_value());
}

// Asking for help counts as a successful parse with a flag set, not as an error.
TEST(CommandLine, HelpIsRecognised) {
    EXPECT_TRUE(parseOk({"--help"}).help);
    EXPECT_TRUE(parseOk({"-h"}).help);
}

// Arguments that must be refused, with a piece of the message they must produce.
struct BadCase {
    std::vector<std::string> args;
    std::string mentions;  // the message must name what is wrong
};

// Shown in test names and failures instead of the struct's bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
    for (const auto& arg : c.args) *os << arg << ' ';
}

class CommandLineRejects : public testing::TestWithParam<BadCase> {};

TEST_P(CommandLineRejects, WithAMessageNamingTheProblem) {
    CommandLine cl;
    std::string error;
    EXPECT_FALSE(parseCommandLine(GetParam().args, cl, error));
    // A substring search, so the rest of the wording may change freely. Where the table gives just
    // the option's name, it is enough that the message contains it.
    EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
}

// Several rows guard against half-read values: "1280x720px" and "arcade:3x" start out valid but
// have trailing characters. "--assets" followed by "--headless" must not swallow the next option
// as its value. The --fps rows include --headless so that only the number is wrong, while the last
// two rows leave it out because its absence is the error.
INSTANTIATE_TEST_SUITE_P(
    BadArguments, CommandLineRejects,
    testing::Values(BadCase{{"--frobnicate"}, "unknown option --frobnicate"},
                    BadCase{{"level3"}, "unexpected argument"},
                    BadCase{{"--size"}, "--size needs a value"},
                    BadCase{{"--size", "1280"}, "--size \"1280\""},
                    BadCase{{"--size", "0x720"}, "--size"},
                    BadCase{{"--size", "1280x-720"}, "--size"},
                    BadCase{{"--size", "1280x720px"}, "--size"},
                    BadCase{{"--assets", "--headless"}, "--assets needs a value"},
                    BadCase{{"--open", "arcade"}, "--open"},
                    BadCase{{"--open", "puzzle:3"}, "--open"},
                    BadCase{{"--open", "arcade:-1"}, "--open"},
                    BadCase{{"--open", "arcade:3x"}, "--open"},
                    BadCase{{"--open", "guide:1"}, "--open"},
                    BadCase{{"--headless", "--fps", "0"}, "--fps"},
                    BadCase{{"--headless", "--fps", "sixty"}, "--fps"},
                    BadCase{{"--seed", "-4"}, "--seed"},
                    BadCase{{"--clock", "yesterday"}, "--clock"},
                    BadCase{{"--clock", "-5"}, "--clock"},
                    BadCase{{"--clock", "1e30"}, "--clock"},
                    BadCase{{"--ads", "banner"}, "--ads"},
                    BadCase{{"--headless=yes"}, "takes no value"},
                    BadCase{{"--log="}, "--log"},
                    BadCase{{"--script", "s.txt"}, "--script needs --headless"},
                    BadCase{{"--no-render"}, "--no-render needs --headless"}));

}  // namespace
