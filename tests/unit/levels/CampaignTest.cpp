/*
 * Writes a run of three levels to a folder, then the same run one level shorter, and after each
 * pass compares the level files, the Level.txt list and what was left alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Campaign.h"
#include "ModeFolderCheck.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

TEST(Campaign, WritesTheRunAndTouchesOnlyWhatChanged) {
    const TempFolder scratch;
    const fs::path folder = fs::path(scratch.path()) / "campaign";
    LevelGrid small(2, 2);
    small.setEnds({0, 0}, {1, 0});
    LevelGrid wide(1, 3);
    wide.setEnds({0, 0}, {0, 2});
    std::vector<CampaignLevel> run{{small, {}}, {wide, {}}, {small, {}}};
    std::string error;
    ASSERT_TRUE(writeCampaign(run, folder, error)) << error;
    std::string text;
    ASSERT_TRUE(readTextFile(folder / "Level.txt", text));
    // Level.txt has one line for each level, 0 for the first and -1 for the others, with no
    // newline at the end.
    EXPECT_EQ(text, "0\n-1\n-1");
    ASSERT_TRUE(readTextFile(folder / "1.txt", text));
    EXPECT_EQ(text, "1\t0\t1");

    // Unchanged files keep their time stamp; a shorter run drops the old tail.
    const auto firstWrite = fs::last_write_time(folder / "0.txt");
    // Set back an hour, the stamp shows a rewrite even if both writes fall within one tick of the
    // file system's clock.
    fs::last_write_time(folder / "0.txt", firstWrite - std::chrono::hours(1));
    run.pop_back();
    ASSERT_TRUE(writeCampaign(run, folder, error)) << error;
    EXPECT_EQ(fs::last_write_time(folder / "0.txt"), firstWrite - std::chrono::hours(1));
    EXPECT_FALSE(fs::exists(folder / "2.txt"));
    ASSERT_TRUE(readTextFile(folder / "Level.txt", text));
    EXPECT_EQ(text, "0\n-1");
    EXPECT_TRUE(checkModeFolder(folder, LevelMode::Arcade, nullptr).ok);
}
