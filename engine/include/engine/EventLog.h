#pragma once
// The event log (--log): one JSON object per line, each with "frame".
// Whatever a player would see or hear and a test would want to check goes here.
#include <string>
#include <utility>
#include <vector>

namespace engine {

class EventLog {
public:
    static EventLog& getInstance();
    void open(const std::string& path);  // no file: events are dropped
    bool isOpen() const;
    // {"frame": N, "event": kind, key: value, ...}; values are strings, written quoted.
    void write(const std::string& kind, const std::vector<std::pair<std::string, std::string>>& fields);
    void writeRaw(const std::string& kind, const std::string& jsonFields);  // pre-formatted extra fields
};

// Builds one JSON object for the scene dump; nodes add their own fields.
class DumpWriter {
public:
    void field(const std::string& key, const std::string& value);
    void field(const std::string& key, const char* value);  // else a literal would pick the bool overload
    void field(const std::string& key, double value);
    void field(const std::string& key, int value);
    void field(const std::string& key, bool value);
    // Raw JSON (an object or list built by the caller).
    void fieldJson(const std::string& key, const std::string& json);
    std::string str() const;
    // A number as JSON: the shortest text that reads back as the same float
    // (or double, when the value needs it); null for NaN and infinities.
    static std::string number(double value);

private:
    std::string body_;
    bool first_ = true;
};

// JSON string escaping, shared by the log and the dump.
std::string jsonQuote(const std::string& s);

}  // namespace engine
