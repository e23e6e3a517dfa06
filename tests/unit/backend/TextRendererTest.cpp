/*
 * Checks measureText and renderText against each other with a real font. Sizes are mostly compared
 * with other measurements, not with fixed pixel counts, so the tests do not depend on the font's
 * exact metrics. Rendered pictures are judged by their pixels: alpha tells where there is ink, and
 * the red channel tells white text from its dark shadow.
 */
#include <gtest/gtest.h>

#include "backend/Backend.h"

namespace engine {
namespace {

// A free font that the build's Debian packages install.
const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TextStyle style(float size = 24) {
    TextStyle s;
    s.fontPath = kFont;
    s.size = size;
    return s;
}

// Counts the pixels of one row with alpha above 128, which leaves out the faint edges of the
// letters; each comparison adds 0 or 1.
int opaqueColumns(const Image& img, int row) {
    int n = 0;
    for (int x = 0; x < img.width; ++x) n += img.rgba[(static_cast<std::size_t>(row) * img.width + x) * 4 + 3] > 128;
    return n;
}

// Horizontal centre of the inked pixels, over the whole picture.
double inkCentreX(const Image& img) {
    double sum = 0, weight = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            double a = img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4 + 3];
            sum += a * x;
            weight += a;
        }
    // Each column is weighted by its alpha. A picture without ink would divide by zero, so it
    // gives -1, which is no column.
    return weight > 0 ? sum / weight : -1;
}

TEST(TextRendererTest, MeasurementGrowsWithTextSizeAndLinesAndMatchesThePicture) {
    int w1, h1, w2, h2, w3, h3, w4, h4;
    ASSERT_TRUE(measureText("Go", style(), w1, h1));
    ASSERT_TRUE(measureText("Go further", style(), w2, h2));
    ASSERT_TRUE(measureText("Go\nfurther", style(), w3, h3));
    ASSERT_TRUE(measureText("Go", style(48), w4, h4));
    EXPECT_GT(w1, 0);
    EXPECT_GT(w2, w1);
    EXPECT_EQ(h2, h1);
    EXPECT_GE(h3, 2 * h1);
    // The width is that of the widest line, and "further" alone is narrower than "Go further".
    EXPECT_LT(w3, w2);
    EXPECT_GT(w4, w1);
    EXPECT_GT(h4, h1);

    Image img;
    std::string error;
    ASSERT_TRUE(renderText("Go further", style(), img, error)) << error;
    EXPECT_EQ(img.width, w2);
    EXPECT_EQ(img.height, h2);
    bool inked = false;
    for (int row = 0; row < img.height; ++row) inked = inked || opaqueColumns(img, row) > 0;
    EXPECT_TRUE(inked);
}

TEST(TextRendererTest, BoxWrapsWordsAndAlignsLines) {
    TextStyle boxed = style();
    boxed.boxWidth = 120;
    boxed.boxHeight = 200;
    int w, h, oneLine, lineH;
    ASSERT_TRUE(measureText("candy candy candy candy", style(), oneLine, lineH));
    // Makes sure the text really has to wrap in a box 120 wide.
    ASSERT_GT(oneLine, 120);
    ASSERT_TRUE(measureText("candy candy candy candy", boxed, w, h));
    EXPECT_EQ(w, 120);
    EXPECT_EQ(h, 200);

    Image left, right;
    std::string error;
    ASSERT_TRUE(renderText("ab", boxed, left, error));
    boxed.hAlign = 2;
    ASSERT_TRUE(renderText("ab", boxed, right, error));
    // The limits are the thirds of the 120 wide box: the default alignment keeps the short text in
    // the left one, hAlign 2 in the right one.
    EXPECT_LT(inkCentreX(left), 40);
    EXPECT_GT(inkCentreX(right), 80);

    // A word longer than the box is cut, never drawn outside it.
    TextStyle narrow = style();
    narrow.boxWidth = 30;
    Image cut;
    ASSERT_TRUE(renderText("Wonderful", narrow, cut, error));
    EXPECT_EQ(cut.width, 30);
    // The box has no height set here, so the height follows the lines; more than two line heights
    // means the word went on over several lines.
    EXPECT_GT(cut.height, 2 * lineH);
}

TEST(TextRendererTest, ShadowIsDrawnBelowAndOffsetInDesignUnits) {
    TextStyle s = style(48);
    s.shadow = true;
    s.shadowColor = Color(0, 0, 0, 255);
    s.shadowDx = 4;
    s.shadowDy = -4;  // down-right on screen
    s.shadowBlur = 1;
    int plainW, plainH, w, h;
    ASSERT_TRUE(measureText("I", style(48), plainW, plainH));
    ASSERT_TRUE(measureText("I", s, w, h));
    // The offset adds 4 and the blur of 1 adds a pixel on either side, 4 + 2 = 6 in all. The
    // height grows by the same 6, although the offset there is negative.
    EXPECT_EQ(w, plainW + 4 + 2);
    EXPECT_EQ(h, plainH + 4 + 2);
    Image img;
    std::string error;
    ASSERT_TRUE(renderText("I", s, img, error));
    // Dark shadow pixels exist, and sit right of the white ink on average.
    double whiteX = 0, darkX = 0;
    int whiteN = 0, darkN = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
            // Faint pixels are left out, and so are the greys from 50 to 200 where ink and shadow
            // mix.
            if (p[3] < 100) continue;
            if (p[0] > 200) whiteX += x, ++whiteN;
            if (p[0] < 50) darkX += x, ++darkN;
        }
    ASSERT_GT(whiteN, 0);
    ASSERT_GT(darkN, 0);
    // The margin of one pixel is well under the shadow's offset of 4.
    EXPECT_GT(darkX / darkN, whiteX / whiteN + 1);
}

TEST(TextRendererTest, MissingFontIsAnErrorAndEmptyTextIsAValidPicture) {
    TextStyle bad = style();
    bad.fontPath = "/nonexistent/font.ttf";
    int w, h;
    EXPECT_FALSE(measureText("x", bad, w, h));
    Image img;
    std::string error;
    EXPECT_FALSE(renderText("x", bad, img, error));
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos);

    ASSERT_TRUE(measureText("", style(), w, h));
    EXPECT_EQ(w, 0);
    EXPECT_GT(h, 0);
    ASSERT_TRUE(renderText("", style(), img, error));
    // The measured width is 0, but the picture is one pixel wide and so still has bytes to hold.
    EXPECT_EQ(img.width, 1);
    EXPECT_EQ(img.rgba.size(), static_cast<std::size_t>(img.width) * img.height * 4);
}

}  // namespace
}  // namespace engine
