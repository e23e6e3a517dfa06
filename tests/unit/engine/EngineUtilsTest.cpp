/*
 * Checks three small engine helpers: reading a number from text, printf-style formatting and the
 * seeded random source. The inputs sit at the limits, where a plain implementation would overflow,
 * cut off or return 1.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/Utils.h"

TEST(EngineUtils, StringToIntReadsTheLeadingNumber) {
    // Reading stops at the first character that does not fit, and numbers beyond the int range end
    // at its limit.
    struct Case { const char* text; int value; };
    for (const Case& c : {Case{"42", 42}, Case{"  -7x", -7}, Case{"+3", 3}, Case{"x1", 0}, Case{"", 0},
                          Case{"-", 0}, Case{"0 0 1", 0}, Case{"\t12\r", 12},
                          Case{"99999999999", INT_MAX}, Case{"-99999999999", INT_MIN},
                          Case{"-2147483648", INT_MIN}}) {
        EXPECT_EQ(engine::stringToInt(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(EngineUtils, FormatHandlesLongAndEmptyResults) {
    EXPECT_EQ(engine::format("%d:%s", 5, "x"), "5:x");
    EXPECT_EQ(engine::format("%s", ""), "");
    const std::string longText(1000, 'a');
    EXPECT_EQ(engine::format("%s!", longText.c_str()), longText + "!");
}

TEST(EngineUtils, RandomIsSeededAndStaysBelowOne) {
    engine::seedRandom(12345);
    std::vector<float> first;
    for (int i = 0; i < 5; ++i) first.push_back(engine::randomFloat01());
    // The same seed must give the same sequence again, which lets other tests rely on fixed draws.
    engine::seedRandom(12345);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(engine::randomFloat01(), first[static_cast<size_t>(i)]);

    // Starting from the opposite ends lets the first draw replace both values.
    float low = 1, high = 0;
    for (int i = 0; i < 100000; ++i) {
        const float r = engine::randomFloat01();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    EXPECT_LT(low, 0.01f);
    EXPECT_GT(high, 0.99f);
}
