#pragma once
// The player record "database.txt" a test lays in the data folder before a
// run: the fields in the file's order, the two instants as the six
// broken-down fields the game keeps (the game runs with TZ=UTC); and the
// clocks the runs start at.
#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace e2e {

// The record's own runs and the opening's start their wall clock here: 2026-03-01 12:00:00 UTC.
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

// The lines of a record file that every version of the game reads: the first
// 20 (the lines after them were added later and are left to their own tests).
inline std::string linesEveryGameReads(const std::string& text) {
    size_t end = 0;
    for (int line = 0; line < 20 && end != std::string::npos; ++line) end = text.find('\n', end ? end + 1 : 0);
    return text.substr(0, end);
}

// The wall clock of the level-flow and ad runs: 2027-01-01 00:00:00 UTC.
inline constexpr const char* kClock = "1798761600";

// `life` lives with their timer just started at kClock, the last ad life at
// kClock too, `moneyReal` stars, music on at full volume, and `playCount`
// results since the last full-screen ad.
inline std::string playerRecord(int life, int playCount = 0, int moneyReal = 0) {
    Record record;
    record.life = life;
    record.lifeTime = record.lifeAdTime = std::stoll(kClock);
    record.moneyReal = moneyReal;
    record.playCount = playCount;
    return record.text();
}

}  // namespace e2e
