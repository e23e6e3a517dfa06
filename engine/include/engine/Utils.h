#pragma once
// Small utilities: seeded random numbers, printf-style formatting, string to integer,
// and the non-blocking message box.
#include <cstdint>
#include <string>

namespace engine {

// Uniform float in [0, 1) from the engine's seedable generator.
float randomFloat01();
void seedRandom(uint64_t seed);

// printf-style formatting into a std::string.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// The leading decimal number of the text (optional sign, leading blanks skipped);
// 0 when there is none. Out-of-range values saturate.
int stringToInt(const std::string& text);

// One line of the platform's debug log under a tag; on desktop it goes to
// standard error as "D/tag: text".
void debugLog(const std::string& tag, const std::string& text);

// A non-blocking message box drawn above the game; the game keeps running; the
// next touch dismisses it and is consumed. Logged as a "messagebox" event.
void messageBox(const std::string& message, const std::string& title);

}  // namespace engine
