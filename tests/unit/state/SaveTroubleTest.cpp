// Saves that fail while the game runs, and a data folder removed under it: a
// failed save is kept and made by the next save or a few seconds later (never
// in a frame before that), the player is told once, and a removed folder comes
// back with the record and every progress file the game knew.
#include <engine/Director.h>
#include <engine/EventLog.h>

#include <filesystem>
#include <fstream>

#include "RecordFixture.h"
#include "state/LevelProgress.h"

namespace {

class SaveTroubleTest : public RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        engine::EventLog::getInstance().open(logs.path() + "events.jsonl");
        assets.put("Maps/arcade/Level.txt", "0\n-1\n-1");
        assets.put("Maps/time/Level.txt", "0\n-1");
        db.Write();
    }
    void TearDown() override {
        engine::EventLog::getInstance().open("");
        RecordFixture::TearDown();
    }
    // Frames of the game: time passes on the steady clock and the wall clock alike.
    void runSeconds(double seconds) {
        for (double t = 0; t < seconds; t += 0.5) {
            engine::Director::getInstance().stepFrame(0.5);
            db.Update();
        }
    }
    int win(const char* folder, int level, int rating) {
        auto lines = readProgress(folder);
        return recordWin(folder, lines, level, rating);
    }
    // Message boxes shown since the last look.
    int messagesShown() {
        const std::string log = TempFolder::read(logs.path() + "events.jsonl");
        int shown = 0;
        for (size_t at = log.find("\"messagebox\""); at != std::string::npos; at = log.find("\"messagebox\"", at + 1))
            ++shown;
        const int news = shown - seenMessages;
        seenMessages = shown;
        return news;
    }
    TempFolder logs;
    int seenMessages = 0;
};

TEST_F(SaveTroubleTest, AFailedSaveIsKeptAndMadeAsSoonAsItCan) {
    // A folder where the record must go: every save of it fails.
    std::filesystem::remove(recordPath());
    std::filesystem::create_directory(recordPath());
    db.setMoneyReal(40);
    db.setMusicVol(30);
    EXPECT_EQ(messagesShown(), 1) << "told once for both";
    EXPECT_TRUE(PlayerFiles::getInstance().hasUnsaved());

    std::filesystem::remove(recordPath());
    runSeconds(PlayerFiles::kRetrySeconds - 1);
    EXPECT_FALSE(std::filesystem::exists(recordPath())) << "not tried in every frame";
    runSeconds(2);
    ASSERT_TRUE(std::filesystem::exists(recordPath()));
    EXPECT_EQ(recordLineOnDisk(7), "40");
    EXPECT_EQ(recordLineOnDisk(16), "30");
    EXPECT_FALSE(PlayerFiles::getInstance().hasUnsaved());

    // Saving works again: a new failure is news again (the first box may
    // still be up: this one says another reason, so it is not the same box).
    const std::string folder = data.path().substr(0, data.path().size() - 1);
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "a file where the data folder was";
    db.setMusicVol(20);
    EXPECT_EQ(messagesShown(), 1);
}

// A win whose progress cannot be written is still the player's: the level
// selection shows it won, and it cannot be won again for the same stars.
TEST_F(SaveTroubleTest, AWinThatCannotBeSavedYetShowsWonAndPaysOnce) {
    data.put("Maps/arcade", "a file where the folder must be");
    EXPECT_EQ(win("Maps/arcade/", 0, 3), 3);
    EXPECT_EQ(levelValue(readProgress("Maps/arcade/"), 0), 3);
    EXPECT_EQ(win("Maps/arcade/", 0, 3), 0);
    EXPECT_EQ(db.getMoneyReal(), 3);

    std::filesystem::remove(data.path() + "Maps/arcade");
    runSeconds(PlayerFiles::kRetrySeconds + 1);
    EXPECT_EQ(TempFolder::read(data.path() + "Maps/arcade/Level.txt"), "3\n0\n-1");
}

TEST_F(SaveTroubleTest, AFolderRemovedWhileTheGameRunsComesBackWithEverything) {
    win("Maps/arcade/", 0, 2);
    win("Maps/time/", 0, 1);
    db.setMoneyActive(5);
    std::filesystem::remove_all(data.path());

    // The level selection before anything is saved shows what was there.
    EXPECT_EQ(readProgress("Maps/time/"), (std::vector<std::string>{"1", "0"}));
    db.setMusicVol(70);
    EXPECT_EQ(recordLineOnDisk(7), "3");
    EXPECT_EQ(recordLineOnDisk(8), "5");
    EXPECT_EQ(TempFolder::read(data.path() + "Maps/arcade/Level.txt"), "2\n0\n-1");
    EXPECT_EQ(TempFolder::read(data.path() + "Maps/time/Level.txt"), "1\n0");
    EXPECT_EQ(messagesShown(), 0);
}

// A progress file that is there but cannot be read (a folder in its place
// here): the mode shows its shipped levels, and the file is never written over.
TEST_F(SaveTroubleTest, AProgressFileThatCannotBeReadIsLeftAsItIs) {
    std::filesystem::create_directories(data.path() + "Maps/arcade/Level.txt/kept");
    EXPECT_EQ(readProgress("Maps/arcade/"), (std::vector<std::string>{"0", "-1", "-1"}));
    EXPECT_EQ(messagesShown(), 1);
    win("Maps/arcade/", 0, 1);
    EXPECT_TRUE(std::filesystem::exists(data.path() + "Maps/arcade/Level.txt/kept"));
    EXPECT_EQ(messagesShown(), 0) << "told once";
    runSeconds(PlayerFiles::kRetrySeconds + 1);
    EXPECT_TRUE(std::filesystem::is_directory(data.path() + "Maps/arcade/Level.txt"));
}

// The game ending before the next try still writes what it could not save
// earlier, once it can: nothing the player earned is left behind by a quick
// end. (Last in the file: its message box stays up, and a box already up is
// not shown again.)
TEST_F(SaveTroubleTest, WhatIsLeftUnsavedGetsALastTryAsTheGameEnds) {
    std::filesystem::remove(recordPath());
    std::filesystem::create_directory(recordPath());
    db.setMoneyReal(40);
    ASSERT_TRUE(PlayerFiles::getInstance().hasUnsaved());
    EXPECT_FALSE(PlayerFiles::getInstance().saveWhatIsLeft()) << "still in the way";

    std::filesystem::remove(recordPath());
    EXPECT_TRUE(PlayerFiles::getInstance().saveWhatIsLeft());
    EXPECT_EQ(recordLineOnDisk(7), "40");
    EXPECT_FALSE(PlayerFiles::getInstance().hasUnsaved());
}

}  // namespace
