// The cat at the bottom right corner: where the frame leaves it free it
// stands as the board has always put it; where the frame would be in its way
// (4:3 and 5:3 windows, wide boards) it moves out, and shrinks, just enough;
// where no corner is clear it is left out.
#include "rules/CatPlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "rules/BoardLayout.h"

namespace {

// The cat's picture is 300 x 540 pixels.
const engine::Size kCat(300, 540);

// The frame's four bars for a rows x cols board on a W x H window.
std::vector<engine::Rect> frameBars(const board::BoardLayout& l) {
    const auto box = [](engine::Vec2 centre, float w, float h) {
        return engine::Rect(centre.x - w / 2, centre.y - h / 2, w, h);
    };
    return {box(l.topBar, l.frameWidth, l.unit), box(l.bottomBar, l.frameWidth, l.unit),
            box(l.leftBar, l.sideBarWidth, l.sideBarHeight), box(l.rightBar, l.sideBarWidth, l.sideBarHeight)};
}

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

TEST(CatPlacement, TheCatStandsClearOfTheFrameOnEveryWindowAndBoard) {
    const struct {
        float W, H;
        int rows, cols;
        bool standard;  // the frame leaves the cat free where it always stood
    } cases[] = {
        {1280, 720, 8, 8, true}, {960, 540, 8, 8, true},  {1280, 720, 5, 5, true},  {1280, 720, 3, 4, false},
        {1920, 1080, 7, 7, true}, {1024, 768, 8, 8, false}, {1024, 768, 7, 8, false}, {800, 480, 3, 4, false},
        {800, 480, 8, 8, false}, {1024, 768, 3, 4, false}, {1280, 720, 5, 6, false},
    };
    const float margin = 2;
    for (const auto& c : cases) {
        const std::string what = std::to_string(int(c.W)) + "x" + std::to_string(int(c.H)) + ", " +
                                 std::to_string(c.rows) + "x" + std::to_string(c.cols);
        const board::BoardLayout layout = board::computeBoardLayout(c.W, c.H, c.rows, c.cols);
        const std::vector<engine::Rect> frame = frameBars(layout);
        const board::CatPlacement cat = board::placeCatAtCorner(c.W, layout.layoutHeight, kCat, frame, margin);
        ASSERT_TRUE(cat.shown) << what;
        const engine::Rect figure = board::catFigureBox(kCat, cat);
        const float standardScale = layout.layoutHeight * 0.8f / kCat.height;

        for (const engine::Rect& bar : frame) EXPECT_FALSE(overlaps(figure, bar)) << what;
        EXPECT_LE(board::catFaceBox(kCat, cat).maxX(), c.W - margin + 0.01f) << what << ": the face stays in the window";
        EXPECT_FLOAT_EQ(cat.position.y, kCat.height * cat.scale / 2) << what << ": standing on the ground";
        if (c.standard) {
            EXPECT_FLOAT_EQ(cat.scale, standardScale) << what;
            EXPECT_FLOAT_EQ(cat.position.x, c.W - kCat.width * standardScale / 2 + 30) << what;
        } else {
            // Smaller, and as near the frame as its face on the window allows.
            float frameRight = 0;
            for (const engine::Rect& bar : frame) frameRight = std::max(frameRight, bar.maxX());
            EXPECT_LT(figure.minX() - (frameRight + margin), 0.1f * figure.size.width) << what;
            EXPECT_LT(cat.scale, standardScale) << what;
            EXPECT_GE(cat.scale, standardScale * 0.4f) << what;
        }
    }
}

TEST(CatPlacement, WithNothingInTheWayItStandsAtTheCorner) {
    const board::CatPlacement cat = board::placeCatAtCorner(1000, 500, kCat, {});
    EXPECT_TRUE(cat.shown);
    EXPECT_FLOAT_EQ(cat.scale, 400.0f / 540);
    EXPECT_FLOAT_EQ(cat.position.x, 1000 - 300 * cat.scale / 2 + 30);
}

TEST(CatPlacement, WhereNoCornerIsClearTheCatIsLeftOut) {
    // Held upright: the frame fills the width, or a row of buttons the bottom.
    for (const engine::Rect& inTheWay : {engine::Rect(0, 0, 700, 2000), engine::Rect(20, 40, 680, 100)}) {
        const board::CatPlacement cat = board::placeCatAtCorner(720, 600, kCat, {inTheWay}, 2);
        EXPECT_FALSE(cat.shown);
    }
}

TEST(CatPlacement, AControlAboveItsCornerMakesItSmaller) {
    // A toggle at the window's top right corner, over where the cat's ears would be.
    const engine::Rect toggle(900, 350, 80, 80);
    const board::CatPlacement cat = board::placeCatAtCorner(1000, 500, kCat, {toggle}, 2);
    ASSERT_TRUE(cat.shown);
    EXPECT_LT(cat.scale, 400.0f / 540);
    EXPECT_FALSE(overlaps(board::catFigureBox(kCat, cat), toggle));
}

}  // namespace
