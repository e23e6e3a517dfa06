// A game killed while it saves: a child process saves the player record and a
// progress file over and over and is killed at random moments; each time both
// files must hold a complete old or new version, never a torn or empty one.
// And a game killed while it records wins in all four modes: whatever moment
// the kill comes, the next start shows exactly the stars that were paid.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "RecordFixture.h"
#include "rules/GameModes.h"
#include "common/FileHelpers.h"
#include "state/LevelProgress.h"
#include "state/PlayerSession.h"

namespace {

using CrashSafetyTest = RecordFixture;

TEST_F(CrashSafetyTest, AKilledSaveLeavesTheOldOrTheNewFile) {
    const std::string progressName = "Maps/time/Level.txt";
    const std::vector<std::string> progress[2] = {{"3", "2", "1", "0", "-1", "-1"}, {"1", "0", "-1", "-1", "-1", "-1"}};
    const std::string progressText[2] = {"3\n2\n1\n0\n-1\n-1", "1\n0\n-1\n-1\n-1\n-1"};
    const int stars[2] = {1234567, 7654321};

    // The two complete versions of the record that the child alternates between.
    db.Write();
    std::string record[2];
    for (int v = 0; v < 2; ++v) {
        db.setMoneyReal(stars[v]);
        record[v] = recordOnDisk();
    }
    ASSERT_NE(record[0], record[1]);
    ASSERT_TRUE(write(progressName, progress[1]));

    // The child reports each finished pair of saves with a byte on this pipe.
    int finished[2];
    ASSERT_EQ(::pipe(finished), 0);
    ::fcntl(finished[0], F_SETFL, O_NONBLOCK);
    long finishedSaves = 0;

    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
    for (int kill = 0; kill < 300; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (unsigned i = 0;; ++i) {
                db.setMoneyReal(stars[i % 2]);
                write(progressName, progress[i % 2]);
                [[maybe_unused]] const auto ignored = ::write(finished[1], "s", 1);
            }
        }
        // Mostly short waits that land in the middle of a save; now and then a
        // long one so that even a slow disk finishes some saves.
        const int wait = kill % 50 == 49 ? 100000 : delayMicroseconds(random);
        ::usleep(static_cast<useconds_t>(wait));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        const std::string onDisk = recordOnDisk();
        ASSERT_TRUE(onDisk == record[0] || onDisk == record[1]) << "after kill " << kill << ": " << onDisk;
        const std::string progressOnDisk = TempFolder::read(data.path() + progressName);
        ASSERT_TRUE(progressOnDisk == progressText[0] || progressOnDisk == progressText[1])
            << "after kill " << kill << ": " << progressOnDisk;
        std::vector<std::string> lines;
        readAllLine(progressName, lines);
        ASSERT_EQ(lines.size(), 6u);

        char reports[4096];
        for (ssize_t n; (n = ::read(finished[0], reports, sizeof reports)) > 0;) finishedSaves += n;
    }
    ::close(finished[0]);
    ::close(finished[1]);
    EXPECT_GT(finishedSaves, 0) << "the child never finished a save, so no kill tested a replace";
}

// The stars the four modes' progress shows, all levels together.
int starsShown() {
    int stars = 0;
    for (const GameMode& mode : gameModes()) {
        const std::vector<std::string> lines = readProgress(mode.mapFolder);
        for (int level = 0; level < static_cast<int>(lines.size()); ++level) stars += levelStars(lines, level);
    }
    return stars;
}

// A win pays its stars into the record and raises its level in the progress
// file: two files. A kill between the two writes must not leave the stars
// without the level (it could be won again for the same stars) nor the level
// without the stars.
TEST_F(CrashSafetyTest, AKilledWinNeitherLosesNorRepaysItsStars) {
    constexpr int kLevels = 150;
    std::string shipped = "0";
    for (int level = 1; level < kLevels; ++level) shipped += "\n-1";
    for (const GameMode& mode : gameModes()) assets.put(std::string(mode.mapFolder) + "Level.txt", shipped);
    db.Write();

    int finished[2];
    ASSERT_EQ(::pipe(finished), 0);
    ::fcntl(finished[0], F_SETFL, O_NONBLOCK);
    long finishedWins = 0;
    int killsBetweenTheWrites = 0;

    std::mt19937 random(20261225);
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
    for (int kill = 0; kill < 300; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // One better rating after another, the modes in turn.
            for (unsigned i = 0;; ++i) {
                const char* folder = gameModes()[i % 4].mapFolder;
                std::vector<std::string> lines = readProgress(folder);
                int level = 0;
                while (level < kLevels && levelValue(lines, level) >= 3) ++level;
                if (level == kLevels) continue;
                recordWin(folder, lines, level, levelValue(lines, level) + 1);
                [[maybe_unused]] const auto ignored = ::write(finished[1], "w", 1);
            }
        }
        const int wait = kill % 50 == 49 ? 100000 : delayMicroseconds(random);
        ::usleep(static_cast<useconds_t>(wait));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        // The next start of the game.
        PlayerFiles::getInstance().startSession();
        db.Load();
        if (const Database::PaidWin win = db.paidWin(); win.mode >= 0) {
            const auto lines = readProgress(gameModes()[static_cast<size_t>(win.mode)].mapFolder);
            if (levelValue(lines, win.level) < win.rating) ++killsBetweenTheWrites;
        }
        startPlayerSession();
        ASSERT_EQ(db.getMoneyReal(), starsShown()) << "after kill " << kill;
        ASSERT_EQ(db.paidWin().mode, -1) << "after kill " << kill << ": the paid win is settled";

        char reports[4096];
        for (ssize_t n; (n = ::read(finished[0], reports, sizeof reports)) > 0;) finishedWins += n;
    }
    ::close(finished[0]);
    ::close(finished[1]);
    EXPECT_GT(finishedWins, 0) << "the child never finished a win";
    EXPECT_GT(killsBetweenTheWrites, 0) << "no kill came between a win's two writes";
}

}  // namespace
