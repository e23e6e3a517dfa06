// Diagnostic lines: the same text on stderr and, while an event log is open,
// as a "log" event with its category; nothing goes to a log that was closed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/EventLog.h"
#include "engine/Log.h"
#include "enginetest/LoggedLines.h"

using namespace engine;

namespace {

TEST(LogTest, ALineGoesToStderrAsWrittenAndIntoTheEventLogByCategory) {
    std::string logged;
    testing::internal::CaptureStderr();
    {
        const enginetest::LoggedLines lines;
        logLine(LogCategory::Sound, "no audio device, playing without sound: \"none\"");
        logFormat(LogCategory::Assets, "sprite sheet %s: frame %s %s, skipped", "TP.plist", "a.png", "outside");
        logged = lines.text();
        EXPECT_EQ(lines.text("assets"), "sprite sheet TP.plist: frame a.png outside, skipped\n");
    }
    logLine(LogCategory::Game, "after the log was closed");
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(said,
              "no audio device, playing without sound: \"none\"\n"
              "sprite sheet TP.plist: frame a.png outside, skipped\n"
              "after the log was closed\n");
    EXPECT_EQ(logged,
              "no audio device, playing without sound: \"none\"\n"
              "sprite sheet TP.plist: frame a.png outside, skipped\n");
}

}  // namespace
