#pragma once
// The player record a test lays in the data folder before a run, and the
// clock the runs start at.
#include <string>

namespace e2e {

// The wall clock of the runs: 2027-01-01 00:00:00 UTC.
inline constexpr const char* kClock = "1798761600";

// "database.txt": `life` lives with their timer just started at kClock, the
// last ad life at kClock too, `moneyReal` stars, music on at full volume, and
// `playCount` results since the last full-screen ad.
inline std::string playerRecord(int life, int playCount = 0, int moneyReal = 0) {
    // Broken-down UTC of kClock: 0 0 0 1 0 127.
    return std::to_string(life) + "\n0\n0\n0\n1\n0\n127\n" + std::to_string(moneyReal) +
           "\n0\n0\n0\n0\n1\n0\n127\n1\n100\n1\n100\n" + std::to_string(playCount);
}

}  // namespace e2e
