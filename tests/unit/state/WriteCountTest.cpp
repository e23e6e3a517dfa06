// How often the record reaches the disk while the game runs: every frame calls
// Update(), but only a change that matters may be written.
#include <engine/EventLog.h>

#include <sstream>

#include "RecordFixture.h"

namespace {

class WriteCountTest : public RecordFixture {
protected:
    void TearDown() override {
        engine::EventLog::getInstance().open("");
        RecordFixture::TearDown();
    }

    // Runs the frames of the given seconds at 60 frames a second and counts the
    // record's "write" events in the event log.
    int recordWritesDuring(int seconds) {
        const std::string log = data.path() + "events.jsonl";
        engine::EventLog::getInstance().open(log);
        for (int frame = 0; frame < seconds * 60; ++frame) {
            engine::Director::getInstance().advanceWallClock(1.0 / 60.0);
            db.Update();
        }
        engine::EventLog::getInstance().open("");
        std::istringstream lines(TempFolder::read(log));
        int writes = 0;
        for (std::string line; std::getline(lines, line);)
            if (line.find("\"event\": \"write\"") != std::string::npos &&
                line.find("\"file\": \"database.txt\"") != std::string::npos)
                ++writes;
        return writes;
    }
};

TEST_F(WriteCountTest, AnIdleMinuteWritesNothingAndAReturningLifeWritesOnce) {
    struct Case {
        const char* what;
        int life;
        int64_t timerAge;
        int lifeAfter;
        int writes;
    } cases[] = {
        {"full set", 5, 0, 5, 0},
        {"full set, old timer", 5, 100000, 5, 0},
        {"missing lives, none due", 3, 100, 3, 0},
        {"no lives, none due", 0, 100, 0, 0},
        {"a life comes back", 3, 590, 4, 1},
        {"the last missing life comes back", 4, 590, 5, 1},
    };
    for (const auto& c : cases) {
        setClock(kNow);
        loadRecord(recordText(c.life, kNow - c.timerAge));
        EXPECT_EQ(recordWritesDuring(60), c.writes) << c.what;
        EXPECT_EQ(db.getLife(), c.lifeAfter) << c.what;
    }
}

}  // namespace
