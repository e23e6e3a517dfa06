#pragma once
// A clean player record for each test: a fresh writable folder, the wall clock
// at a fixed instant in UTC, and the record loaded from that folder.
#include <engine/Director.h>
#include <engine/Files.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "testsupport/TempFolder.h"
#include "state/Database.h"
#include "state/PlayerFiles.h"

class RecordFixture : public ::testing::Test {
protected:
    // 2026-06-01 09:30:15 UTC.
    static constexpr int64_t kNow = 1780306215;

    void SetUp() override {
        useTimeZone("UTC");
        engine::Files::getInstance().setWritablePath(data.path());
        engine::Files::getInstance().setSearchRoots({assets.path()});
        setClock(kNow);
        PlayerFiles::getInstance().startSession();
        db.Load();
    }
    void TearDown() override { engine::Files::getInstance().setSearchRoots({}); }

    static void useTimeZone(const char* zone) {
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    static void setClock(int64_t epochSeconds) {
        engine::Director::getInstance().setWallClock(static_cast<double>(epochSeconds), true);
    }

    // The six record lines of an instant in the current time zone.
    static std::vector<std::string> instantLines(int64_t epochSeconds) {
        const time_t t = static_cast<time_t>(epochSeconds);
        tm local{};
        localtime_r(&t, &local);
        return {std::to_string(local.tm_sec),  std::to_string(local.tm_min), std::to_string(local.tm_hour),
                std::to_string(local.tm_mday), std::to_string(local.tm_mon), std::to_string(local.tm_year)};
    }

    // A full record file: lives, their timer, and everything else at first-run values.
    static std::string recordText(int life, int64_t lifeTime, int64_t lifeAdTime = kNow - 3600) {
        std::vector<std::string> lines{std::to_string(life)};
        for (auto& field : instantLines(lifeTime)) lines.push_back(field);
        lines.insert(lines.end(), {"0", "0"});
        for (auto& field : instantLines(lifeAdTime)) lines.push_back(field);
        lines.insert(lines.end(), {"1", "100", "1", "100", "0"});
        std::string text;
        for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
        return text;
    }

    void loadRecord(const std::string& text) {
        data.put("database.txt", text);
        db.Load();
    }
    std::string recordPath() const { return data.path() + "database.txt"; }
    std::string recordOnDisk() const { return TempFolder::read(recordPath()); }
    // Line n (from 0) of the record on disk.
    std::string recordLineOnDisk(size_t n) const {
        std::string text = recordOnDisk(), line;
        size_t at = 0;
        for (size_t i = 0; i < n; ++i) at = text.find('\n', at) + 1;
        return text.substr(at, text.find('\n', at) - at);
    }

    // Seconds from the instant in lines 2 to 7 of the record on disk to the wall clock.
    int64_t timerAgeOnDisk() const {
        std::vector<int> f;
        std::string text = recordOnDisk(), line;
        for (size_t i = 0; i <= text.size(); ++i) {
            if (i == text.size() || text[i] == '\n') {
                f.push_back(std::atoi(line.c_str()));
                line.clear();
            } else {
                line += text[i];
            }
        }
        tm local{};
        local.tm_sec = f.at(1);
        local.tm_min = f.at(2);
        local.tm_hour = f.at(3);
        local.tm_mday = f.at(4);
        local.tm_mon = f.at(5);
        local.tm_year = f.at(6);
        local.tm_isdst = -1;
        return engine::Director::getInstance().wallClock() - static_cast<int64_t>(mktime(&local));
    }

    TempFolder data;
    TempFolder assets;
    Database& db = Database::getInstance();
};
