// Diagnostic lines: stderr, and the event log while one is open.
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {

namespace {
LogSink gSink = nullptr;
// A line may come from another thread (the ad kit's); one at a time, so lines
// neither interleave on stderr nor in the event log.
std::mutex gLineMutex;
}  // namespace

const char* logCategoryName(LogCategory category) {
    switch (category) {
        case LogCategory::Engine: return "engine";
        case LogCategory::Window: return "window";
        case LogCategory::Render: return "render";
        case LogCategory::Sound: return "sound";
        case LogCategory::Assets: return "assets";
        case LogCategory::Files: return "files";
        case LogCategory::Harness: return "harness";
        case LogCategory::Game: return "game";
        case LogCategory::Debug: return "debug";
    }
    return "engine";
}

void setLogSink(LogSink sink) {
    const std::lock_guard<std::mutex> lock(gLineMutex);
    gSink = sink;
}

void logLine(LogCategory category, const std::string& text) {
    std::string line = text;
    line += '\n';
    const std::lock_guard<std::mutex> lock(gLineMutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    if (gSink) gSink(category, text);
}

void logFormat(LogCategory category, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text;
    if (length > 0) {
        std::vector<char> buffer(std::size_t(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, again);
        text.assign(buffer.data(), std::size_t(length));
    }
    va_end(again);
    logLine(category, text);
}

}  // namespace engine
