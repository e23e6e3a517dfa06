// Level progress: reading the player's or the shipped copy, level states, the
// first open level and recording a win.
#include "state/LevelProgress.h"

#include <sys/stat.h>

#include <filesystem>

#include "RecordFixture.h"

namespace {

class LevelProgressTest : public RecordFixture {
protected:
    static constexpr const char* kArcade = "Maps/arcade/";

    void ship(const std::string& text) { assets.put("Maps/arcade/Level.txt", text); }
    std::string playerCopyPath() const { return data.path() + "Maps/arcade/Level.txt"; }
    std::string playerCopy() const { return TempFolder::read(playerCopyPath()); }
    ino_t playerCopyInode() const {
        struct stat st{};
        return ::stat(playerCopyPath().c_str(), &st) == 0 ? st.st_ino : 0;
    }

    // Reads the mode's progress afresh, as the result screen does, and records a win.
    int win(int level, int rating) {
        auto lines = readProgress(kArcade);
        return recordWin(kArcade, lines, level, rating);
    }
};

TEST_F(LevelProgressTest, LevelStatesAndTheFirstOpenLevel) {
    const std::vector<std::string> lines{"-1", "0", "2", "7", "-5", "abc", "3"};
    struct Case {
        int level;
        bool locked;
        int stars;
    } cases[] = {{0, true, 0}, {1, false, 0}, {2, false, 2}, {3, false, 3},
                 {4, false, 0}, {5, false, 0}, {6, false, 3}, {7, true, 0}, {-1, true, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(isLevelLocked(lines, c.level), c.locked) << "level " << c.level;
        EXPECT_EQ(levelStars(lines, c.level), c.stars) << "level " << c.level;
    }
    struct First {
        std::vector<std::string> lines;
        int level;
    } firsts[] = {{{"0", "-1", "-1"}, 0}, {{"3", "-1", "0"}, 2}, {{"3", "2", "-1"}, -1}, {{}, -1}};
    for (const auto& f : firsts) EXPECT_EQ(firstOpenLevel(f.lines), f.level) << testing::PrintToString(f.lines);
}

TEST_F(LevelProgressTest, WinsPayBetterRatingsAndOpenOnlyTheNextLevel) {
    ship("0\n-1\n-1");
    EXPECT_EQ(readProgress(kArcade), (std::vector<std::string>{"0", "-1", "-1"}));
    EXPECT_EQ(firstOpenLevel(readProgress(kArcade)), 0);

    EXPECT_EQ(win(0, 2), 2);
    EXPECT_EQ(playerCopy(), "2\n0\n-1");
    EXPECT_EQ(db.getMoneyReal(), 2);
    EXPECT_FALSE(isLevelLocked(readProgress(kArcade), 1));

    EXPECT_EQ(win(0, 3), 1);
    EXPECT_EQ(playerCopy(), "3\n0\n-1");
    EXPECT_EQ(db.getMoneyReal(), 3);

    const ino_t before = playerCopyInode();
    EXPECT_EQ(win(0, 1), 0);
    EXPECT_EQ(playerCopy(), "3\n0\n-1");
    EXPECT_EQ(playerCopyInode(), before) << "an unchanged file is not rewritten";
    EXPECT_EQ(db.getMoneyReal(), 3);
}

// One win on a shipped file: the stars it pays and the player's copy it leaves.
TEST_F(LevelProgressTest, OneWinPaysAndWrites) {
    const struct {
        const char* why;
        const char* shipped;
        int level;
        int rating;
        int paid;
        const char* written;
    } cases[] = {
        {"the next level already has stars", "1\n2\n-1", 0, 3, 2, "3\n2\n-1"},
        {"the last level writes nothing past the end", "3\n0", 1, 2, 2, "3\n2"},
        {"a locked level pays only its stars", "0\n-1\n-1", 2, 3, 3, "0\n-1\n3"},
        {"the first win creates the copy even when nothing changes", "3\n1", 0, 2, 0, "3\n1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::filesystem::remove(playerCopyPath());
        ship(c.shipped);
        EXPECT_EQ(win(c.level, c.rating), c.paid);
        EXPECT_EQ(playerCopy(), c.written);
    }
}

TEST_F(LevelProgressTest, WinningTheOnlyLevelOfAModeWritesOneLine) {
    ship("0");
    std::vector<std::string> one{"0"};
    EXPECT_EQ(recordWin("Maps/dark/", one, 0, 1), 1);
    EXPECT_EQ(TempFolder::read(data.path() + "Maps/dark/Level.txt"), "1");
}

TEST_F(LevelProgressTest, ALevelOutsideTheFileRecordsNothing) {
    ship("0\n-1");
    EXPECT_EQ(win(2, 3), 0);
    EXPECT_EQ(win(-1, 3), 0);
    EXPECT_EQ(playerCopyInode(), 0u);
    EXPECT_EQ(db.getMoneyReal(), 0);
}

TEST_F(LevelProgressTest, ShippedCarriageReturnsReadLikeLineFeedsAndGoAtTheFirstWrite) {
    ship("0\r\n-1\r\n-1\r\n");
    EXPECT_EQ(readProgress(kArcade), (std::vector<std::string>{"0", "-1", "-1"}));
    win(0, 1);
    EXPECT_EQ(playerCopy(), "1\n0\n-1");
}

// Levels the game gains after the player's copy was written: the player's
// lines keep their stars, the new ones come from the shipped file, and a won
// last level opens the first new one.
TEST_F(LevelProgressTest, LevelsAddedLaterComeFromTheShippedFileBehindThePlayersCopy) {
    const struct {
        const char* why;
        const char* playerCopy;
        const char* shipped;
        std::vector<std::string> levels;
    } cases[] = {
        {"won last level opens the next", "3\n2", "0\n-1\n-1\n-1", {"3", "2", "0", "-1"}},
        {"open last level keeps the next locked", "3\n0", "0\n-1\n-1", {"3", "0", "-1"}},
        {"a longer copy than the shipped file keeps its lines", "3\n2\n1", "0\n-1", {"3", "2", "1"}},
        {"a shipped level already open stays open", "1", "0\n0\n-1", {"1", "0", "-1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        data.put("Maps/arcade/Level.txt", c.playerCopy);
        ship(c.shipped);
        EXPECT_EQ(readProgress(kArcade), c.levels);
    }
    // A win on a new level is saved with every line.
    win(2, 2);
    EXPECT_EQ(playerCopy(), "1\n0\n2");
}

// A file reads as the same levels before and after the game saves it: blank
// lines at its end are no levels (the saved file could not keep them), while a
// blank line between levels is an open level both times.
TEST_F(LevelProgressTest, AFileReadsTheSameAfterTheGameSavesIt) {
    const struct {
        const char* shipped;
        std::vector<std::string> levels;
    } cases[] = {
        {"3\n2\n\n", {"3", "2"}},
        {"3\r\n2\r\n\r\n", {"3", "2"}},
        {"3\n2\n \t\n\n", {"3", "2"}},
        {"3\n\n2", {"3", "", "2"}},
        {"3\n2", {"3", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shipped);
        std::filesystem::remove(playerCopyPath());
        ship(c.shipped);
        EXPECT_EQ(readProgress(kArcade), c.levels);
        win(0, 1);  // worse than the stars it has: only the save happens
        EXPECT_EQ(readProgress(kArcade), c.levels);
    }

    // The damaged sample: two levels, the first then won with two stars.
    std::filesystem::remove(playerCopyPath());
    ship("0\n-1\n\n");
    EXPECT_EQ(readProgress(kArcade).size(), 2u);
    win(0, 2);
    EXPECT_EQ(readProgress(kArcade), (std::vector<std::string>{"2", "0"}));
}

}  // namespace
