// The JSON pieces shared by the event log and the scene dump.
#include <gtest/gtest.h>

#include <cmath>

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
