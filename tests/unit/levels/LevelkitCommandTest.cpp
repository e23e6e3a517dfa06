// The levelkit program itself, as a level maker runs it: exit status, the
// table on standard output and the message on standard error.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The status stays -1 if the program cannot be started, and is set to -1 if it does not exit
// normally. No test expects that value, so both cases fail.
struct CommandRun {
    int status = -1;
    std::string output;  // standard output and standard error together
};

CommandRun levelkit(const std::string& arguments) {
    CommandRun run;
    // The command goes through a shell, which splits `arguments` into words. popen reads standard
    // output only, so standard error is joined to it here.
    const std::string command = std::string(LEVELKIT_PATH) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, got);
    // pclose returns a wait status and not the exit code itself; on Linux an exit with 2 arrives
    // as 512, so it has to be unpacked.
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Creates the parent folders and replaces an existing file. Binary mode keeps the bytes as given.
void put(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

TEST(LevelkitCommand, CheckPrintsATableOrFailsWithTheFileAtFault) {
    // A folder of the test's own: two runs at once (two checkouts, or
    // repeats under ctest -j) never share a file.
    const TempFolder folder;
    const fs::path maps = fs::path(folder.path()) / "maps";
    // Two levels in each of four modes give the 8 that the summary line must count. The maps are
    // shared, so they have to satisfy the Trap rules as well.
    for (const char* mode : {"arcade", "time", "dark", "trap"}) {
        put(maps / mode / "0.txt", "1\t0\t0\n3\t3\t0\n1\t0\t0");
        put(maps / mode / "1.txt", "0\t1\t3\n0\t0\t1");
        put(maps / mode / "Level.txt", "0\n-1");
    }
    const CommandRun good = levelkit("check " + maps.string());
    EXPECT_EQ(good.status, 0) << good.output;
    // The spacing is part of the match, so a change of column widths fails here. 1.txt is 2 x 3
    // with one fake, which leaves 5 tiles.
    EXPECT_NE(good.output.find("trap        1  2x3       5       1         1"), std::string::npos) << good.output;
    EXPECT_NE(good.output.find("8 levels checked, all good"), std::string::npos);

    // Adding 3.txt while there is no 2.txt leaves a gap in the numbering, and the message must
    // name the absent file and not the new one.
    put(maps / "dark" / "3.txt", "1\t1");
    const CommandRun gap = levelkit("check " + maps.string());
    EXPECT_EQ(gap.status, 1);
    EXPECT_NE(gap.output.find("dark/2.txt: missing"), std::string::npos) << gap.output;
}

TEST(LevelkitCommand, GenerateIsRepeatableAndItsLevelsSolve) {
    const std::string asked = "generate --mode trap --rows 5 --cols 6 --fakes 3 --seed 42 --unique";
    const CommandRun first = levelkit(asked);
    const CommandRun again = levelkit(asked);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(first.output, again.output);

    const TempFolder folder;
    const fs::path file = fs::path(folder.path()) / "level.txt";
    // The whole output is used as a level file, so generate may print nothing besides the map, not
    // even on standard error.
    put(file, first.output);
    const CommandRun solved = levelkit("solve " + file.string() + " --mode trap");
    EXPECT_EQ(solved.status, 0) << solved.output;
    // Each step of the printed path has one opening bracket: 5 x 6 places less 3 fakes make 27
    // steps.
    EXPECT_EQ(std::count(solved.output.begin(), solved.output.end(), '('), 27) << solved.output;
    // The limit of 5 leaves room to find more, so a single solution confirms what --unique asked
    // for.
    EXPECT_EQ(levelkit("solve " + file.string() + " --count 5").output, "1 solution\n");

    const CommandRun wrong = levelkit("generate --mode arcade --rows 5 --cols 5 --fakes 2");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(wrong.output.find("only Trap levels have fake candies"), std::string::npos) << wrong.output;
}

// A shipped run grows at its end: the levels a player has keep their files
// and their lines, the new ones come locked after them and pass the check.
TEST(LevelkitCommand, CampaignExtendAppendsAfterTheRunItHas) {
    const TempFolder folder;
    const fs::path run = fs::path(folder.path()) / "arcade";
    put(run / "0.txt", "1\t0\t0\n3\t3\t0\n1\t0\t0");
    put(run / "1.txt", "0\t1\t3\n0\t0\t1");
    put(run / "Level.txt", "0\n-1");

    // 4x4:2 asks for two levels of 4 rows and 4 columns, which become 2.txt and 3.txt after the
    // two already there.
    const CommandRun grown = levelkit("campaign --mode arcade --out " + run.string() + " --extend 4x4:2");
    ASSERT_EQ(grown.status, 0) << grown.output;
    EXPECT_EQ(TempFolder::read((run / "0.txt").string()), "1\t0\t0\n3\t3\t0\n1\t0\t0");
    EXPECT_EQ(TempFolder::read((run / "1.txt").string()), "0\t1\t3\n0\t0\t1");
    EXPECT_EQ(TempFolder::read((run / "Level.txt").string()), "0\n-1\n-1\n-1");
    const std::string added = TempFolder::read((run / "3.txt").string());
    // Four rows have three newlines between them and none at the end.
    EXPECT_EQ(std::count(added.begin(), added.end(), '\n'), 3) << added;
    const CommandRun checked = levelkit("check " + run.string() + " --mode arcade");
    EXPECT_EQ(checked.status, 0) << checked.output;
    EXPECT_NE(checked.output.find("4 levels checked, all good"), std::string::npos) << checked.output;

    struct Refused {
        const char* extension;
        int status;
        const char* says;
    };
    // The status tells two refusals apart: 1 for a well-formed request that the mode cannot meet,
    // 2 for an option that cannot be read, such as one with no level count or with "2x" as the
    // count.
    for (const Refused& r :
         {Refused{"7x3:2", 1, "arcade has no 7x3 levels"}, Refused{"4x4", 2, "--extend needs ROWSxCOLS:LEVELS"},
          Refused{"4x4:2x", 2, "--extend needs ROWSxCOLS:LEVELS"}}) {
        const CommandRun refused = levelkit("campaign --mode arcade --out " + run.string() + " --extend " +
                                            r.extension);
        EXPECT_EQ(refused.status, r.status) << r.extension << ": " << refused.output;
        EXPECT_NE(refused.output.find(r.says), std::string::npos) << refused.output;
    }
    // The run ends at 3.txt, so a refused call that still wrote a level would have made 4.txt.
    EXPECT_FALSE(fs::exists(run / "4.txt"));
}

TEST(LevelkitCommand, DailyShowsTheComingDaysBoards) {
    const CommandRun week = levelkit("daily --from 2027-01-04 --days 2");
    EXPECT_EQ(week.status, 0) << week.output;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: nothing may be printed before the first day.
    EXPECT_EQ(week.output.rfind("2027-01-04 Monday arcade 4x5 grade 3 guesses ", 0), 0u) << week.output;
    // The exact board of this date is pinned, so any change to the daily maker that alters it
    // fails here. The newlines at both ends make the match cover whole rows.
    EXPECT_NE(week.output.find("\n0\t0\t1\t0\t0\n0\t0\t0\t0\t0\n0\t0\t0\t0\t1\n0\t0\t3\t0\t0\n"), std::string::npos)
        << week.output;
    EXPECT_NE(week.output.find("\n2027-01-05 Tuesday time 5x7 grade 2 "), std::string::npos) << week.output;

    // A day that is not in the calendar, a count of zero and a word in place of a date are all
    // usage errors, with status 2 and the usage text.
    for (const char* bad : {"daily --from 2027-02-30", "daily --days 0", "daily --from tomorrow"}) {
        const CommandRun refused = levelkit(bad);
        EXPECT_EQ(refused.status, 2) << bad;
        EXPECT_NE(refused.output.find("usage:"), std::string::npos) << bad;
    }
}
