/*
 * Writes small level folders to disk and looks at what the folder checks say about them. The
 * fixture gives each test a folder, its helpers fill it with good levels, and most tests then
 * spoil one thing and search the problem text for the expected words. An empty text means the
 * folder passed. Files stay between checks within a test, so the order of the writes matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ModeFolderCheck.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// A level with exactly one solution, and one with two.
const char* const oneWay = "1\t0\t0\n3\t3\t0\n1\t0\t0";
const char* const twoWays = "1\t0\t0\n0\t0\t0\n0\t0\t1";

class ModeFolderCheckTest : public ::testing::Test {
protected:
    // Each test in a folder of its own, so that runs at once never meet.
    void SetUp() override {
        folder_ = fs::path(scratch_.path()) / "levels";
        fs::create_directories(folder_);
    }

    void put(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is written out
        // before a check reads it. Binary mode keeps \n and \r\n as given, and an existing file is
        // replaced.
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }
    // Levels 0 .. count-1, all with one solution, and a matching Level.txt.
    void putLevels(int count) {
        std::string progress;
        for (int n = 0; n < count; ++n) {
            put(std::to_string(n) + ".txt", oneWay);
            // The newline goes before each line but the first, so three levels give 0, -1, -1 with
            // none at the end.
            progress += (n > 0 ? "\n" : "") + std::string(n == 0 ? "0" : "-1");
        }
        put("Level.txt", progress);
    }
    std::string problem(LevelMode mode = LevelMode::Arcade) {
        return checkModeFolder(folder_, mode, nullptr).problem;
    }

    TempFolder scratch_;
    fs::path folder_;
};

}  // namespace

TEST_F(ModeFolderCheckTest, AGoodFolderReportsEveryLevelInOrder) {
    putLevels(3);
    std::vector<int> seen;
    const FolderCheck result =
        checkModeFolder(folder_, LevelMode::Arcade, [&seen](LevelMode, int level, const LevelReport& report) {
            // The collected numbers show a level skipped, repeated or out of order, which the
            // expectation below alone would miss.
            seen.push_back(level);
            EXPECT_EQ(report.solutions, 1);
        });
    EXPECT_TRUE(result.ok) << result.problem;
    EXPECT_EQ(result.levels, 3);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST_F(ModeFolderCheckTest, AGapInTheNumberingIsNamed) {
    putLevels(4);
    fs::remove(folder_ / "2.txt");
    EXPECT_NE(problem().find("2.txt: missing"), std::string::npos) << problem();
}

TEST_F(ModeFolderCheckTest, TheProgressFileMustFitTheLevels) {
    struct Case { const char* name; const char* progress; const char* says; };
    // One newline at the end only closes the last line, a second adds an empty one: hence 4 lines
    // for 3 levels.
    const Case cases[] = {
        {"a line short", "0\n-1", "has 2 lines but the folder has 3 level files"},
        {"a blank line at the end", "0\n-1\n-1\n\n", "has 4 lines"},
        {"first level locked", "-1\n-1\n-1", "first line is -1"},
        {"unknown value", "0\n4\n-1", "line 2 holds \"4\""},
        {"not a number", "0\nx\n-1", "line 2 holds \"x\""},
    };
    putLevels(3);
    for (const Case& c : cases) {
        put("Level.txt", c.progress);
        EXPECT_NE(problem().find(c.says), std::string::npos) << c.name << ": " << problem();
    }
    put("Level.txt", "3\r\n0\r\n-1\r\n");  // stars and carriage returns are fine
    EXPECT_EQ(problem(), "");
    fs::remove(folder_ / "Level.txt");
    EXPECT_NE(problem().find("Level.txt: missing"), std::string::npos);
}

TEST_F(ModeFolderCheckTest, BrokenLevelsStopTheCheckWithTheirFileName) {
    putLevels(7);
    put("3.txt", "1\t3\t0\n0\t3\t0\n0\t3\t1");
    EXPECT_NE(problem(LevelMode::Trap).find("3.txt: no solution"), std::string::npos) << problem(LevelMode::Trap);
    // Mended first, so that level 6 is the only broken one left to report.
    put("3.txt", oneWay);
    put("6.txt", twoWays);
    EXPECT_NE(problem().find("6.txt: has 2 solutions; from level 5 on"), std::string::npos) << problem();
    put("4.txt", twoWays);  // warm-ups may have several
    put("6.txt", oneWay);
    EXPECT_EQ(problem(), "");
    // Levels 0 to 6 are good by now, so only the leading zero can be refused.
    put("07.txt", oneWay);
    EXPECT_NE(problem().find("07.txt: not a level file name"), std::string::npos) << problem();
}

TEST_F(ModeFolderCheckTest, EveryModeFolderMustBeThere) {
    // Here folder_ is the root above the mode folders. Three modes get a complete one-level
    // folder, which leaves the absent fourth as the only problem.
    for (const char* mode : {"arcade", "time", "dark"}) {
        fs::create_directories(folder_ / mode);
        std::ofstream(folder_ / mode / "0.txt", std::ios::binary) << oneWay;
        std::ofstream(folder_ / mode / "Level.txt", std::ios::binary) << "0";
    }
    const FolderCheck result = checkMapsFolder(folder_, nullptr);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.problem.find("trap mode folder is missing"), std::string::npos) << result.problem;
}
