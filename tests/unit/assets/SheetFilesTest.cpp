// The sheet's property list, edge extrusion and the key setting.
#include <gtest/gtest.h>

#include "FileUtil.h"
#include "Image.h"
#include "SheetPlist.h"

namespace {

TEST(SheetPlist, WrittenListReadsBackInNameOrder) {
    sheetpack::SheetInfo sheet;
    sheet.textureFileName = "TP.png";
    sheet.width = 512;
    sheet.height = 256;
    // The frames go in out of name order, and one name holds characters that XML must escape. The
    // numbers are x, y, width and height, then the rotated flag.
    sheet.frames = {{"b_&_<c>.png", 10, 20, 30, 40, false}, {"a.png", 0, 1, 2, 3, true}};
    const std::string xml = sheetpack::writeSheetPlist(sheet);
    EXPECT_NE(xml.find("<string>{{10,20},{30,40}}</string>"), std::string::npos);
    EXPECT_NE(xml.find("<string>{30,40}</string>"), std::string::npos);  // original size

    sheetpack::SheetInfo back;
    std::string error;
    ASSERT_TRUE(sheetpack::readSheetPlist(xml, back, error)) << error;
    EXPECT_EQ(back.textureFileName, "TP.png");
    EXPECT_EQ(back.width, 512);
    EXPECT_EQ(back.height, 256);
    // Stops the test on a wrong count, because the lines below index both frames.
    ASSERT_EQ(back.frames.size(), 2u);
    EXPECT_EQ(back.frames[0].name, "a.png");
    EXPECT_TRUE(back.frames[0].rotated);
    EXPECT_EQ(back.frames[1].name, "b_&_<c>.png");
    EXPECT_EQ(back.frames[1].x, 10);
    EXPECT_EQ(back.frames[1].height, 40);
    EXPECT_FALSE(back.frames[1].rotated);
}

// The first text is well-formed XML that lacks a sheet's entries, the second is no XML at all;
// both must return false.
TEST(SheetPlist, NotASheetIsAnError) {
    sheetpack::SheetInfo out;
    std::string error;
    EXPECT_FALSE(sheetpack::readSheetPlist("<plist><dict/></plist>", out, error));
    EXPECT_FALSE(sheetpack::readSheetPlist("not xml <", out, error));
}

TEST(Image, ExtrusionRepeatsTheEdgePixels) {
    sheetpack::Image picture(2, 2);
    const uint8_t colours[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255},
                                   {255, 255, 0, 128}};
    // Fills row by row: i % 2 is the column and i / 2 the row, so colour 3 lands at (1, 1).
    for (int i = 0; i < 4; ++i) std::copy(colours[i], colours[i] + 4, picture.pixel(i % 2, i / 2));
    sheetpack::Image sheet(6, 6);
    // The picture covers columns and rows 2 to 3, and a border of 1 widens that to 1 to 4. Rows
    // and columns 0 and 5 of the 6 by 6 sheet must stay untouched.
    sheet.blitExtruded(picture, 2, 2, 1);
    // Copies all four channels, so the comparisons below cover alpha too, such as the 128 of the
    // last colour.
    auto at = [&](int x, int y) { return std::vector<uint8_t>(sheet.pixel(x, y), sheet.pixel(x, y) + 4); };
    auto colour = [&](int i) { return std::vector<uint8_t>(colours[i], colours[i] + 4); };
    EXPECT_EQ(at(1, 1), colour(0));  // corner
    EXPECT_EQ(at(2, 1), colour(0));  // above the top-left pixel
    EXPECT_EQ(at(4, 2), colour(1));  // right of the top-right pixel
    EXPECT_EQ(at(4, 4), colour(3));  // corner
    EXPECT_EQ(at(0, 0)[3], 0);       // beyond the extrusion stays clear
    EXPECT_EQ(at(5, 3)[3], 0);
}

TEST(Image, BleedingColoursTransparentPixelsButKeepsThemTransparent) {
    sheetpack::Image picture(3, 1);
    uint8_t* p = picture.pixel(0, 0);
    p[0] = 200, p[1] = 100, p[2] = 50, p[3] = 255;
    // Only pixel 0 has a colour, so pixel 2 can get it only by spreading across pixel 1. Smooth
    // scaling mixes in the colour of transparent neighbours, which is why it matters though
    // unseen.
    picture.bleedColours(4);
    EXPECT_EQ(picture.pixel(2, 0)[0], 200);
    EXPECT_EQ(picture.pixel(2, 0)[3], 0);
}

TEST(SheetKey, ParsesFourWordsAndRejectsTheRest) {
    // Decimal and hexadecimal words both count. The refusals cover too few or too many words, an
    // empty one, and 0x100000000, which is one more than 32 bits can hold.
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {
        {"0x5a3c91e7,0x1f4b8d26,0xc07e2a95,0x6d19f3b4", true},
        {"1,2,3,4", true},
        {"0x1,0x2,0x3", false},
        {"0x1,0x2,0x3,0x4,0x5", false},
        {"0x1,0x2,,0x4", false},
        {"0x1,0x2,0x3,0x100000000", false},
        {"0x1,0x2,0x3,zz", false},
        {"", false},
    };
    for (const Case& c : cases) {
        uint32_t key[4];
        EXPECT_EQ(sheetpack::parseKey(c.text, key), c.ok) << c.text;
    }
    // Checks the values as well as the verdict: the words keep their order, and the largest 32-bit
    // value comes through whole.
    uint32_t key[4];
    ASSERT_TRUE(sheetpack::parseKey("0x5a3c91e7,2,3,0xffffffff", key));
    EXPECT_EQ(key[0], 0x5a3c91e7u);
    EXPECT_EQ(key[3], 0xffffffffu);
}

}  // namespace
