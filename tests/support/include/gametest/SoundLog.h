#pragma once
// The sound effects a run played, read back from its event log.
#include <fstream>
#include <string>
#include <vector>

namespace gametest {

// The files of the "sound" events of the log, in the order they were played.
inline std::vector<std::string> soundsInLog(const std::string& logPath) {
    std::vector<std::string> files;
    std::ifstream in(logPath);
    const std::string marker = "\"event\": \"sound\", \"file\": \"";
    for (std::string line; std::getline(in, line);)
        if (auto at = line.find(marker); at != std::string::npos) {
            const auto start = at + marker.size();
            files.push_back(line.substr(start, line.find('"', start) - start));
        }
    return files;
}

}  // namespace gametest
