// A game killed while it saves: a child process saves the player record and a
// progress file over and over and is killed at random moments; each time both
// files must hold a complete old or new version, never a torn or empty one.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "RecordFixture.h"
#include "common/FileHelpers.h"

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

}  // namespace
