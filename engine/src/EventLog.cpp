// The event log (JSON lines) and the JSON pieces of the scene dump.
#include "engine/EventLog.h"

#include <cstdlib>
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

namespace {

// The shortest decimal text that reads back as `value` (as a float when
// `single`): the fewest significant digits that round-trip, written plain or
// with an exponent, whichever is shorter (plain on a tie). This is what
// std::to_chars writes; it is spelled out here because not every standard
// library a build of the game uses has the floating-point to_chars.
std::string shortestText(double value, bool single) {
    char scientific[40];
    const int maxDigits = single ? 9 : 17;
    for (int digits = 1; digits <= maxDigits; ++digits) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, value);
        const bool roundTrips = single ? std::strtof(scientific, nullptr) == float(value)
                                       : std::strtod(scientific, nullptr) == value;
        if (roundTrips || digits == maxDigits) break;
    }
    // "-d.ddde+XX": the sign, the significant digits and the exponent.
    const std::string text = scientific;
    const bool negative = text[0] == '-';
    const std::size_t e = text.find('e');
    std::string significant;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (text[i] != '.') significant += text[i];
    const int exponent = std::atoi(text.c_str() + e + 1);
    while (significant.size() > 1 && significant.back() == '0') significant.pop_back();

    std::string plain;
    const int count = int(significant.size());
    if (exponent < 0) {
        plain = "0." + std::string(std::size_t(-exponent - 1), '0') + significant;
    } else if (exponent + 1 >= count) {
        // A whole number: all its digits, as exact as they can be (the text
        // closest to the value among those as short).
        char whole[330];
        std::snprintf(whole, sizeof whole, "%.0f", std::fabs(value));
        plain = whole;
    } else {
        const std::size_t wholeDigits = std::size_t(exponent) + 1;
        plain = significant.substr(0, wholeDigits) + "." + significant.substr(wholeDigits);
    }
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    std::string withExponent = significant.substr(0, 1);
    if (count > 1) withExponent += "." + significant.substr(1);
    withExponent += exponentText;
    const std::string& shorter = withExponent.size() < plain.size() ? withExponent : plain;
    return negative ? "-" + shorter : shorter;
}

}  // namespace

std::string DumpWriter::number(double value) {
    if (!std::isfinite(value)) return "null";
    return shortestText(value, double(float(value)) == value);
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
