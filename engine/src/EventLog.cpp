// The event log (JSON lines) and the JSON pieces of the scene dump.
#include "engine/EventLog.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/Director.h"

namespace engine {

namespace {
struct LogFile {
    std::FILE* file = nullptr;
    ~LogFile() {
        if (file) std::fclose(file);
    }
};
LogFile& logFile() {
    static LogFile f;
    return f;
}
}  // namespace

EventLog& EventLog::getInstance() {
    static EventLog log;
    return log;
}

void EventLog::open(const std::string& path) {
    LogFile& f = logFile();
    if (f.file) std::fclose(f.file);
    f.file = nullptr;
    if (path.empty()) return;
    f.file = std::fopen(path.c_str(), "w");
    if (!f.file) std::fprintf(stderr, "event log: cannot open %s for writing\n", path.c_str());
}

bool EventLog::isOpen() const { return logFile().file != nullptr; }

void EventLog::write(const std::string& kind, const std::vector<std::pair<std::string, std::string>>& fields) {
    if (!isOpen()) return;
    std::string extra;
    for (const auto& [key, value] : fields) {
        if (!extra.empty()) extra += ", ";
        extra += jsonQuote(key) + ": " + jsonQuote(value);
    }
    writeRaw(kind, extra);
}

void EventLog::writeRaw(const std::string& kind, const std::string& jsonFields) {
    std::FILE* f = logFile().file;
    if (!f) return;
    std::string line = "{\"frame\": " + std::to_string(Director::getInstance().frameCount()) +
                       ", \"event\": " + jsonQuote(kind);
    if (!jsonFields.empty()) line += ", " + jsonFields;
    line += "}\n";
    std::fwrite(line.data(), 1, line.size(), f);
    // Flushed per line: a test reads the log of a run that may have crashed.
    std::fflush(f);
}

// --- DumpWriter ---------------------------------------------------------------------------

std::string DumpWriter::number(double value) {
    if (!std::isfinite(value)) return "null";
    char buf[64];
    std::to_chars_result r;
    const float asFloat = float(value);
    if (double(asFloat) == value)
        r = std::to_chars(buf, buf + sizeof buf, asFloat);
    else
        r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

void DumpWriter::fieldJson(const std::string& key, const std::string& json) {
    if (!first_) body_ += ", ";
    first_ = false;
    body_ += jsonQuote(key);
    body_ += ": ";
    body_ += json;
}

void DumpWriter::field(const std::string& key, const std::string& value) { fieldJson(key, jsonQuote(value)); }

void DumpWriter::field(const std::string& key, const char* value) { field(key, std::string(value ? value : "")); }

void DumpWriter::field(const std::string& key, double value) { fieldJson(key, number(value)); }

void DumpWriter::field(const std::string& key, int value) { fieldJson(key, std::to_string(value)); }

void DumpWriter::field(const std::string& key, bool value) { fieldJson(key, value ? "true" : "false"); }

std::string DumpWriter::str() const { return "{" + body_ + "}"; }

std::string jsonQuote(const std::string& s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += char(c);  // UTF-8 passes through unchanged
                }
        }
    }
    out += '"';
    return out;
}

}  // namespace engine
