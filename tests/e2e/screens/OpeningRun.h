#pragma once
// A run of the game from launch at 1280 x 720 with the wall clock at
// e2e::kEpoch: the player's folder with the given record (none for a first
// run), the script, and what the run left behind (dumps, event log, files).
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "HarnessDriver.h"
#include "PlayerRecord.h"

namespace e2e {

// Script lines that take the player from launch past the logo, tap the title
// and wait for its 0.3 s turn to end.
inline const char* const kThroughTheTitle = "wait 2.2s\ntap 640 100\nwait 0.5s\n";

struct OpeningRun {
    GameRun run;
    std::vector<nlohmann::json> events;

    nlohmann::json dump(const std::string& file) const { return readJson(run.dir / file); }
    std::string recordFile() const { return readText(run.dir / "data" / kRecordFile); }
    bool hasRecordFile() const { return std::filesystem::exists(run.dir / "data" / kRecordFile); }

    // Whether the event is of the kind and has every one of `fields`.
    static bool matches(const nlohmann::json& e, const std::string& kind, const nlohmann::json& fields) {
        if (e["event"] != kind) return false;
        for (const auto& [key, value] : fields.items())
            if (e.value(key, nlohmann::json()) != value) return false;
        return true;
    }
    std::vector<nlohmann::json> eventsOf(const std::string& kind,
                                         const nlohmann::json& fields = nlohmann::json::object()) const {
        std::vector<nlohmann::json> found;
        for (const auto& e : events)
            if (matches(e, kind, fields)) found.push_back(e);
        return found;
    }
    // Where in the log the first such event is; -1 when none.
    int indexOf(const std::string& kind, const nlohmann::json& fields = nlohmann::json::object()) const {
        for (std::size_t i = 0; i < events.size(); ++i)
            if (matches(events[i], kind, fields)) return int(i);
        return -1;
    }
};

// Launches the game in `dir` (a fresh folder when empty), with the record laid
// first when given and any `extraArgs` (such as --ads none) on the command line.
inline OpeningRun launch(const std::optional<Record>& record, const std::string& script,
                         std::filesystem::path dir = {}, const std::vector<std::string>& extraArgs = {}) {
    if (dir.empty()) dir = freshFolder();
    std::filesystem::create_directories(dir / "data");
    if (record) std::ofstream(dir / "data" / kRecordFile, std::ios::binary) << record->text();
    OpeningRun r;
    std::vector<std::string> args = {"--size", "1280x720", "--clock", std::to_string(kEpoch), "--seed", "3",
                                     "--log", "events.jsonl", "--no-render"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    r.run = runHeadless(dir, script, args);
    r.events = readJsonLines(dir / "events.jsonl");
    return r;
}

// The running scene's screen (its first child).
inline const nlohmann::json& screenOf(const nlohmann::json& dump) { return runningScreen(dump); }

}  // namespace e2e
