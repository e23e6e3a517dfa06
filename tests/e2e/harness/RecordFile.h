#pragma once
// The player's record file "database.txt" as a test lays it before a run: the
// fields in the file's order, the two instants as the six broken-down fields
// the game keeps (the game runs with TZ=UTC). Defaults: full lives, the timer
// at the start of the run, no stars, the last ad life an hour ago, music on.
#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace e2e {

// Runs that use the record start their wall clock here: 2026-03-01 12:00:00 UTC.
inline constexpr int64_t kEpoch = 1772366400;
inline constexpr const char* kRecordFile = "database.txt";

// An instant as the record stores it: the six broken-down fields, seconds first.
inline std::vector<int> fieldsOf(int64_t epochSeconds) {
    const time_t t = static_cast<time_t>(epochSeconds);
    tm utc{};
    gmtime_r(&t, &utc);
    return {utc.tm_sec, utc.tm_min, utc.tm_hour, utc.tm_mday, utc.tm_mon, utc.tm_year};
}

struct Record {
    int life = 5;
    int64_t lifeTime = kEpoch;
    int moneyReal = 0;
    int moneyActive = 0;
    int64_t lifeAdTime = kEpoch - 3600;
    int music = 1;
    int musicVol = 100;
    int soundFX = 1;
    int soundFXVol = 100;
    int playCount = 0;

    std::vector<std::string> lines() const {
        std::vector<int> values{life};
        for (int f : fieldsOf(lifeTime)) values.push_back(f);
        values.push_back(moneyReal);
        values.push_back(moneyActive);
        for (int f : fieldsOf(lifeAdTime)) values.push_back(f);
        for (int v : {music, musicVol, soundFX, soundFXVol, playCount}) values.push_back(v);
        std::vector<std::string> lines;
        for (int v : values) lines.push_back(std::to_string(v));
        return lines;
    }
    // The first n lines joined by line feeds, none after the last, as the game writes them.
    std::string text(size_t n = 20) const {
        const auto all = lines();
        std::string joined;
        for (size_t i = 0; i < std::min(n, all.size()); ++i) joined += (i ? "\n" : "") + all[i];
        return joined;
    }
};

}  // namespace e2e
