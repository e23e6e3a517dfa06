#pragma once
// The one way the engine and the game write a line for a maintainer: the text
// goes to stderr as one line, exactly as given, and, while an event log is
// open, into it as {"event": "log", "category": ..., "text": ...}, so a test
// checks a diagnostic by reading the event log. Nothing else in engine/ or
// game/ writes to stderr.
#include <string>

namespace engine {

// What a line is about; the event log names it in its "category" field.
enum class LogCategory {
    Engine,   // the engine's own bookkeeping (objects, threads)
    Window,   // the window, the screen, the video system
    Render,   // textures, drawing, labels
    Sound,    // the sound device, music and effects
    Assets,   // pictures, sheets, fonts, particles and levels the game reads
    Files,    // the data folder and the files the game writes
    Harness,  // headless runs: scripts, options, the event log
    Game,     // the game's own rules and screens
    Debug,    // the platform's debug log ("D/tag: text")
};

// The category's name in the event log: "engine", "window", ...
const char* logCategoryName(LogCategory category);

// Writes `text` (without a line break of its own) as one line.
void logLine(LogCategory category, const std::string& text);

// The same, with the text built by printf formatting.
void logFormat(LogCategory category, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Where the lines go besides stderr: the event log installs itself here while
// it is open (it lives in the engine library, this in the utilities that the
// tools link without it). Null: stderr only.
using LogSink = void (*)(LogCategory category, const std::string& text);
void setLogSink(LogSink sink);

}  // namespace engine
