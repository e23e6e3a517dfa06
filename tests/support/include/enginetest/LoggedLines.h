#pragma once
// The diagnostic lines a piece of code writes, read back from the event log:
// while a LoggedLines lives, the event log is open on a file of its own, and
// text() is the "text" of every "log" event written so far, one per line, as
// a person reads them on stderr. The log is closed again at the end.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/EventLog.h"

namespace enginetest {

// The "text" of the "log" events of an event log file, one per line; only
// those of `category` unless it is empty.
inline std::string loggedText(const std::filesystem::path& eventLog, const std::string& category = "") {
    std::ifstream in(eventLog);
    std::string line, said;
    while (std::getline(in, line)) {
        const auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_discarded() || event.value("event", "") != "log") continue;
        if (!category.empty() && event.value("category", "") != category) continue;
        said += event.value("text", "") + "\n";
    }
    return said;
}

class LoggedLines {
public:
    LoggedLines()
        : path_(std::filesystem::temp_directory_path() / ("sugartrail-log-" + std::to_string(::getpid()) + ".jsonl")) {
        engine::EventLog::getInstance().open(path_.string());
    }
    ~LoggedLines() {
        engine::EventLog::getInstance().open("");
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    LoggedLines(const LoggedLines&) = delete;
    LoggedLines& operator=(const LoggedLines&) = delete;

    // The lines of the events of `category`, or of every category when empty.
    std::string text(const std::string& category = "") const { return loggedText(path_, category); }

private:
    std::filesystem::path path_;
};

}  // namespace enginetest
