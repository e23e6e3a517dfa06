// The life timer against the clocks a player's device may show. From the
// input: a time zone the record is saved in and one it is read in (with and
// without daylight saving), an instant, the lives and how long ago the timer
// started, and how far the clock is set back, for how long, before it comes
// back. Two properties must hold:
// - a record saved and read at the same instant in another zone keeps its
//   lives, the time to the next life and the wait for an ad life;
// - a clock set back and set right again gives no more lives, and no shorter
//   wait for the next one, than the same time simply waited.
#include <engine/Director.h>
#include <engine/Files.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "FuzzSupport.h"
#include "state/Database.h"

namespace {

// Zones as POSIX rules, so that no zone database is needed.
const char* const kZones[] = {
    "UTC0",
    "JST-9",
    "PST8PDT,M3.2.0,M11.1.0",
    "CET-1CEST,M3.5.0,M10.5.0/3",
    "AEST-10AEDT,M10.1.0,M4.1.0/3",
    "NZST-12NZDT,M9.5.0,M4.1.0/3",
    "<-0330>3:30",
    "<+0545>-5:45",
};

struct Reader {
    const uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    uint32_t next(uint32_t limit) {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | (at < size ? data[at++] : 0);
        return limit ? value % limit : value;
    }
};

void useZone(const char* zone) {
    ::setenv("TZ", zone, 1);
    ::tzset();
}

engine::Director& director() { return engine::Director::getInstance(); }

struct Seen {
    int life;
    std::string lifeString;
    int adWait;
};

Seen seen(Database& db) {
    db.Update();
    return {db.getLife(), db.getLifeString(), db.getTimeLeftToAddLife()};
}

// One frame of `seconds` on every clock: time that really passes.
void pass(double seconds) {
    director().stepFrame(seconds);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::useHeadlessEngine();
    director().setDrawingEnabled(false);
    Reader in{data, size};
    const char* savedIn = kZones[in.next(std::size(kZones))];
    const char* readIn = kZones[in.next(std::size(kZones))];
    // From 2001 to about 2106, where every zone's rules hold.
    const int64_t start = 1'000'000'000 + static_cast<int64_t>(in.next(0)) % 3'300'000'000LL;
    const int lives = static_cast<int>(in.next(6));
    const int timerAge = static_cast<int>(in.next(4000));
    const int adAge = static_cast<int>(in.next(120));
    const int setBack = 3 + static_cast<int>(in.next(400'000));
    const int heldBack = static_cast<int>(in.next(4000));

    fuzz::scratchFolder();
    fuzz::removeFile("database.txt");
    Database& db = Database::getInstance();

    // The record as the game leaves it at `start` in the first zone.
    useZone(savedIn);
    director().setWallClock(static_cast<double>(start - timerAge), true);
    db.Load();
    db.Write();
    db.setLife(4);  // the first life of a full set spent: the timer starts
    if (lives < 4) db.setLife(lives);
    if (lives == 5) db.setLife(5);
    director().setWallClock(static_cast<double>(start - adAge), true);
    db.updateLifeAdTime();
    director().setWallClock(static_cast<double>(start), true);
    const Seen saved = seen(db);
    db.Write();
    // Each way below starts from this record, as two players would.
    const std::string record = engine::Files::getInstance().getStringFromFile(fuzz::scratchFolder() + "database.txt");

    // The same instant in the other zone: nothing changes.
    useZone(readIn);
    db.Load();
    const Seen read = seen(db);
    if (read.life != saved.life || read.lifeString != saved.lifeString || read.adWait != saved.adWait) std::abort();

    // Waiting, against setting the clock back and then right again.
    const double waited = 1.0 + heldBack;
    fuzz::putFile("database.txt", record);
    db.Load();
    seen(db);
    pass(waited);
    pass(1.0 / 60);
    const Seen byWaiting = seen(db);

    director().setWallClock(static_cast<double>(start), true);
    fuzz::putFile("database.txt", record);
    db.Load();
    seen(db);
    director().advanceWallClock(-setBack);
    pass(1.0 / 60);
    seen(db);
    pass(waited - 1.0 / 60);
    seen(db);
    director().advanceWallClock(setBack);
    pass(1.0 / 60);
    const Seen byClock = seen(db);
    if (byClock.life > byWaiting.life) std::abort();
    if (byClock.life == byWaiting.life && byClock.life == 0 && byClock.lifeString < byWaiting.lifeString)
        std::abort();
    if (byClock.adWait < byWaiting.adWait) std::abort();
    return 0;
}
