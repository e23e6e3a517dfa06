/*
 * Checks the text helpers for padded numbers, splitting, trimming, clock strings and cutting text
 * into lines. They are plain functions without shared state, so each test is a list of inputs and
 * exact results, mostly at the edges: empty text, repeated separators and values too wide for
 * their field.
 */
#include <gtest/gtest.h>

#include "common/TextHelpers.h"

using Pieces = std::vector<std::string>;

TEST(TextHelpers, FixedWidthNumbersPadOrCut) {
    // Zeros are put in front of the whole text, sign included, so -5 in width 3 is "0-5". Too long
    // a text keeps its front: 123 in width 2 is "12".
    struct Case { int value, width; const char* text; };
    for (const Case& c : {Case{0, 2, "00"}, Case{5, 2, "05"}, Case{7, 1, "7"}, Case{42, 1, "4"},
                          Case{123, 2, "12"}, Case{9, 0, ""}, Case{-5, 3, "0-5"}}) {
        EXPECT_EQ(integer2string(c.value, c.width), c.text) << c.value << " width " << c.width;
    }
    EXPECT_EQ(integer2string(-17), "-17");
}

TEST(TextHelpers, SplitNeverReturnsEmptyPieces) {
    EXPECT_EQ(Split("0\t1\t\t3", '\t'), (Pieces{"0", "1", "3"}));
    EXPECT_EQ(Split("\t\t0\t", '\t'), (Pieces{"0"}));
    EXPECT_EQ(Split("", '\t'), Pieces{});
    EXPECT_EQ(Split("no separator", '\t'), (Pieces{"no separator"}));
}

TEST(TextHelpers, TrimsUseTheWhitespaceTest) {
    EXPECT_EQ(ltrim(" \t\na b \r"), "a b \r");
    EXPECT_EQ(rtrim(" \ta b \r\n"), " \ta b");
    EXPECT_EQ(trim("\v a b \f"), "a b");
    EXPECT_EQ(trim(" \t "), "");
}

TEST(TextHelpers, TimeStringsStopAt59Minutes) {
    EXPECT_EQ(getTimeString(3, 7), "03:07");
    EXPECT_EQ(getTimeString(125), "02:05");
    EXPECT_EQ(getTimeString(0), "00:00");
    // From 59 minutes on the result is fixed, so 59:30 already reads "59:59".
    EXPECT_EQ(getTimeString(59, 30), "59:59");
    EXPECT_EQ(getTimeString(3600), "59:59");
    EXPECT_EQ(getTimeString(3599), "59:59");
}

TEST(TextHelpers, LinesLoseTrailingBlanksAndCarriageReturns) {
    EXPECT_EQ(splitLines("0\t1 \r\n  \r\n-1\t\r\n"), (Pieces{"0\t1", "", "-1"}));
    EXPECT_EQ(splitLines("a\nb"), (Pieces{"a", "b"}));
    // A final newline ends the last line; it does not add an empty one (an
    // extra line in a progress file would be an extra, open level).
    EXPECT_EQ(splitLines("0\n-1\n"), (Pieces{"0", "-1"}));
    EXPECT_EQ(splitLines("a\n\n"), (Pieces{"a", ""}));
    EXPECT_EQ(splitLines(""), Pieces{});
    EXPECT_EQ(splitLines("  leading kept"), (Pieces{"  leading kept"}));
}
