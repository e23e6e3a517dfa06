// Seeded random numbers, printf-style formatting and the lenient string-to-integer
// conversion that the game uses for every number it reads from a text file.
#include "engine/Utils.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "engine/Log.h"

namespace engine {

namespace {

// One generator for the whole process. A fixed default seed keeps runs that
// never call seedRandom reproducible too.
std::mt19937_64& generator() {
    static std::mt19937_64 engineGenerator(0x5eed5eedULL);
    return engineGenerator;
}

}  // namespace

float randomFloat01() {
    // The top 24 bits give every float in [0, 1) with a step of 2^-24, and the
    // result can never round up to 1 (standard distributions may, and their
    // output differs between library versions; this does not).
    const uint64_t bits = generator()() >> 40;
    return static_cast<float>(bits) * (1.0f / 16777216.0f);
}

void seedRandom(uint64_t seed) {
    generator().seed(seed);
}

std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, fmt, measure);
    va_end(measure);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<size_t>(length));
        std::vsnprintf(text.data(), text.size() + 1, fmt, args);
    }
    va_end(args);
    return text;
}

int stringToInt(const std::string& text) {
    size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    // Accumulate as a negative number so that INT_MIN fits, saturating on overflow.
    long long value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        value = value * 10 - (text[at] - '0');
        if (value < static_cast<long long>(INT_MIN) - 1) value = static_cast<long long>(INT_MIN) - 1;
    }
    if (!negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

bool parseDecimal(const std::string& text, double& out) {
    // The grammar first: strtod alone would also take blanks, a plus sign,
    // hexadecimal and the words for infinity.
    std::size_t at = 0;
    auto digits = [&] {
        const std::size_t from = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
        return at - from;
    };
    if (at < text.size() && text[at] == '-') ++at;
    std::size_t mantissa = digits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (digits() == 0) return false;
    }
    if (at != text.size()) return false;
    errno = 0;
    const double value = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE) return false;
    out = value;
    return true;
}

}  // namespace engine

namespace engine {

void debugLog(const std::string& tag, const std::string& text) { logLine(LogCategory::Debug, "D/" + tag + ": " + text); }

}  // namespace engine
