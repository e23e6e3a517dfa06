// The JSON pieces shared by the event log and the scene dump.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/EventLog.h"

using namespace engine;

TEST(JsonQuote, EscapesWhatJsonRequiresAndKeepsUtf8) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "\"\""},
        {"plain", "\"plain\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\path", "\"C:\\\\path\""},
        {"a\nb\tc\r", "\"a\\nb\\tc\\r\""},
        {std::string("nul\0x", 5), "\"nul\\u0000x\""},
        {"\x1f", "\"\\u001f\""},
        {"caf\xc3\xa9 18+", "\"caf\xc3\xa9 18+\""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(jsonQuote(in), out);
}

TEST(DumpWriterTest, WritesFieldsInOrderWithFaithfulNumbers) {
    DumpWriter w;
    w.field("type", "Sprite");  // a literal stays a string, not a bool
    w.field("x", 102.857147f);
    w.field("epoch", 1766000000.5);
    w.field("z", -3);
    w.field("visible", true);
    w.field("bad", std::nan(""));
    w.fieldJson("path", "[[1, 2]]");
    EXPECT_EQ(w.str(),
              "{\"type\": \"Sprite\", \"x\": 102.85715, \"epoch\": 1766000000.5, \"z\": -3, \"visible\": true, "
              "\"bad\": null, \"path\": [[1, 2]]}");
    EXPECT_EQ(DumpWriter().str(), "{}");
}

// Numbers are written as std::to_chars writes them (the shortest text that
// reads back the same, plain or with an exponent, whichever is shorter), by
// code of our own that every standard library can build.
TEST(DumpWriterTest, NumbersAreTheShortestTextThatReadsBackTheSame) {
    auto toChars = [](double v) {
        char buf[64];
        const float f = float(v);
        const auto r = double(f) == v ? std::to_chars(buf, buf + sizeof buf, f) : std::to_chars(buf, buf + sizeof buf, v);
        return std::string(buf, r.ptr);
    };
    const double table[] = {0.0, -0.0, 1, -1, 100, 1280, 1e6, 1e7, 123456789, 0.5, 0.1f, 0.1, 1.0 / 3, 1.0f / 3,
                            -3.25, 1e-5, 0.0001, 2.5e-7f, 3.4e38f, 1.17549435e-38f, 1766000000.5, 102.857147f,
                            5e-324, 1.7976931348623157e308, 0.3, 4503599627370497.0, 16777216, 16777217.0};
    for (double v : table) EXPECT_EQ(DumpWriter::number(v), toChars(v)) << v;
    // Floats across every binade, positions on the board, times, scales.
    uint32_t bits = 12345;
    for (int i = 0; i < 20000; ++i) {
        bits = bits * 1664525u + 1013904223u;
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if (!std::isfinite(f)) continue;
        ASSERT_EQ(DumpWriter::number(f), toChars(f)) << f;
        const double d = double(i) * 0.001 + 1.0 / 7;
        ASSERT_EQ(DumpWriter::number(d), toChars(d)) << d;
    }
}
