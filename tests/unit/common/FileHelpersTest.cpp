// The game's file helpers: player's copy before the shipped asset, exact bytes
// written, line cutting and trimming.
#include "common/FileHelpers.h"

#include <engine/Files.h>
#include <gtest/gtest.h>

#include "testsupport/TempFolder.h"

namespace {

// Gives each test two separate folders, one for the player's files and one for the shipped assets,
// so a result shows which of them a helper used.
class FileHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        files.setWritablePath(data.path());
        files.setSearchRoots({assets.path()});
    }
    // The file service is one shared instance, so search roots left set would carry over into
    // later tests.
    void TearDown() override { files.setSearchRoots({}); }

    engine::Files& files = engine::Files::getInstance();
    TempFolder data;
    TempFolder assets;
};

// Lines are joined by a newline with none after the last, so two empty lines give a single newline
// byte. The cases write to the same path in turn: the 4 bytes of "only" follow 6 longer ones, so
// leftovers of an earlier write would show.
TEST_F(FileHelpersTest, WriteGivesExactBytesAndCreatesFolders) {
    EXPECT_EQ(getFilePath("Maps/arcade/Level.txt"), data.path() + "Maps/arcade/Level.txt");

    struct Case {
        std::vector<std::string> lines;
        std::string bytes;
    } cases[] = {
        {{"2", "0", "-1"}, "2\n0\n-1"},
        {{"only"}, "only"},
        {{}, ""},
        {{"", ""}, "\n"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(write("Maps/arcade/Level.txt", c.lines));
        EXPECT_EQ(TempFolder::read(data.path() + "Maps/arcade/Level.txt"), c.bytes);
    }
    ASSERT_TRUE(write("plain.txt", std::string("no newline added")));
    EXPECT_EQ(TempFolder::read(data.path() + "plain.txt"), "no newline added");
}

// Trailing blanks go but leading ones stay, and a line of blanks is kept as an empty string, so
// later lines keep their index.
TEST_F(FileHelpersTest, ReadAllLineCutsAndTrimsLines) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"0\r\n-1\r\n-1\r\n", {"0", "-1", "-1"}},
        {"0\n-1\n-1", {"0", "-1", "-1"}},
        {"a \t\n   \nb", {"a", "", "b"}},
        {" lead", {" lead"}},
        {"\n", {""}},
        {"", {}},
    };
    for (const auto& c : cases) {
        assets.put("lines.txt", c.bytes);
        // The old entry shows that the list is replaced, not appended to; a missing file must
        // empty it too.
        std::vector<std::string> lines{"stale"};
        readAllLine("lines.txt", lines);
        EXPECT_EQ(lines, c.lines) << testing::PrintToString(c.bytes);
    }
    std::vector<std::string> lines{"stale"};
    readAllLine("nowhere.txt", lines);
    EXPECT_TRUE(lines.empty());
}

TEST_F(FileHelpersTest, PlayerCopyHidesTheShippedOne) {
    assets.put("Maps/dark/Level.txt", "0\n-1");
    std::vector<std::string> lines;
    readAllLine("Maps/dark/Level.txt", lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"0", "-1"}));

    write("Maps/dark/Level.txt", std::vector<std::string>{"3"});
    // The asset now has four lines and the player's copy one, so reading a single "3" proves which
    // was taken.
    assets.put("Maps/dark/Level.txt", "0\n-1\n-1\n-1");
    readAllLine("Maps/dark/Level.txt", lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"3"}));
    EXPECT_EQ(readOneLine("Maps/dark/Level.txt", 0), "3");
}

// An empty result can mean an empty line, an index out of range or a missing file; callers cannot
// tell these apart.
TEST_F(FileHelpersTest, ReadOneLineIsUntrimmedAndEmptyPastTheEnd) {
    assets.put("two.txt", "first \r\nsecond\n");
    EXPECT_EQ(readOneLine("two.txt", 0), "first \r");
    EXPECT_EQ(readOneLine("two.txt", 1), "second");
    EXPECT_EQ(readOneLine("two.txt", 2), "");
    EXPECT_EQ(readOneLine("two.txt", -1), "");
    EXPECT_EQ(readOneLine("nowhere.txt", 0), "");
}

TEST_F(FileHelpersTest, GetFilesStopsAtTheFirstGap) {
    assets.put("Maps/trap/0.txt", "");
    assets.put("Maps/trap/1.txt", "");
    assets.put("Maps/trap/3.txt", "");
    EXPECT_EQ(getFiles("Maps/trap/", "txt"),
              (std::vector<std::string>{assets.path() + "Maps/trap/0.txt", assets.path() + "Maps/trap/1.txt"}));
    EXPECT_TRUE(getFiles("Maps/none/", "txt").empty());
}

}  // namespace
