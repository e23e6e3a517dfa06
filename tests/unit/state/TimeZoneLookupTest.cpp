// Every frame of every screen calls Database::Update() and may show the life
// string. Turning a time into local time makes the C library look up the time
// zone (with TZ unset, it checks the file /etc/localtime each time), so no
// frame may do it. This program stands in front of the C library's local time
// functions and counts the calls.
#include <dlfcn.h>

#include <ctime>

#include "RecordFixture.h"

namespace {

int localTimeCalls = 0;

template <typename Function>
Function cLibrary(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {
time_t mktime(struct tm* local) {
    ++localTimeCalls;
    static auto real = cLibrary<time_t (*)(struct tm*)>("mktime");
    return real(local);
}
struct tm* localtime_r(const time_t* t, struct tm* out) {
    ++localTimeCalls;
    static auto real = cLibrary<struct tm* (*)(const time_t*, struct tm*)>("localtime_r");
    return real(t, out);
}
struct tm* localtime(const time_t* t) {
    ++localTimeCalls;
    static auto real = cLibrary<struct tm* (*)(const time_t*)>("localtime");
    return real(t);
}
void tzset() {
    ++localTimeCalls;
    static auto real = cLibrary<void (*)()>("tzset");
    real();
}
}

namespace {

using TimeZoneLookupTest = RecordFixture;

TEST_F(TimeZoneLookupTest, NoFrameAsksForLocalTime) {
    const struct {
        const char* what;
        int life;
        int64_t timerAge;
    } cases[] = {
        {"a full set, the timer following the clock", 5, 0},
        {"lives missing, the next one counted down", 3, 100},
        {"no life left, the wait shown", 0, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        loadRecord(recordText(c.life, kNow - c.timerAge));  // reading the file converts its two instants
        const int before = localTimeCalls;
        for (int frame = 0; frame < 10 * 60; ++frame) {
            engine::Director::getInstance().advanceWallClock(1.0 / 60);
            db.Update();
            db.getLifeString();
            db.getTimeLeftToAddLife();
        }
        EXPECT_EQ(localTimeCalls, before);
        EXPECT_EQ(db.getLife(), c.life) << "no life came back, so nothing was saved";
    }
}

}  // namespace
