// The cat at the bottom right corner: where the frame leaves its face free it
// stands as the board has always put it; where the frame would cover its face
// (4:3 and 5:3 windows, wide boards) it moves out, and shrinks, just enough.
#include "rules/CatPlacement.h"

#include <gtest/gtest.h>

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

TEST(CatPlacement, TheFaceShowsBesideTheFrameOnEveryWindowAndBoard) {
    const struct {
        float W, H;
        int rows, cols;
        bool standard;  // the frame leaves the face free where the cat always stood
    } cases[] = {
        {1280, 720, 8, 8, true}, {960, 540, 8, 8, true}, {800, 480, 8, 8, true}, {1280, 720, 5, 5, true},
        {1280, 720, 3, 4, true}, {1024, 768, 8, 8, false}, {1024, 768, 7, 8, false}, {800, 480, 3, 4, false},
        {800, 480, 7, 8, true}, {1024, 768, 3, 4, false},
    };
    for (const auto& c : cases) {
        const std::string what = std::to_string(int(c.W)) + "x" + std::to_string(int(c.H)) + ", " +
                                 std::to_string(c.rows) + "x" + std::to_string(c.cols);
        const board::BoardLayout layout = board::computeBoardLayout(c.W, c.H, c.rows, c.cols);
        const std::vector<engine::Rect> frame = frameBars(layout);
        const board::CatPlacement cat = board::placeCatAtCorner(c.W, layout.layoutHeight, kCat, frame);
        const engine::Rect face = board::catFaceBox(kCat, cat);
        const float standardScale = layout.layoutHeight * 0.8f / kCat.height;

        for (const engine::Rect& bar : frame) EXPECT_FALSE(overlaps(face, bar)) << what;
        EXPECT_LE(face.maxX(), c.W + 0.01f) << what << ": the face stays in the window";
        EXPECT_FLOAT_EQ(cat.position.y, kCat.height * cat.scale / 2) << what << ": standing on the ground";
        if (c.standard) {
            EXPECT_FLOAT_EQ(cat.scale, standardScale) << what;
            EXPECT_FLOAT_EQ(cat.position.x, c.W - kCat.width * standardScale / 2 + 30) << what;
        } else {
            // Right against the side bar: not one pixel further than the face needs.
            EXPECT_NEAR(face.minX(), frame[3].maxX(), 0.01f) << what;
            EXPECT_LE(cat.scale, standardScale) << what;
            EXPECT_GE(cat.scale, standardScale / 2) << what;
        }
    }
}

TEST(CatPlacement, WithNothingInTheWayItStandsAtTheCorner) {
    const board::CatPlacement cat = board::placeCatAtCorner(1000, 500, kCat, {});
    EXPECT_FLOAT_EQ(cat.scale, 400.0f / 540);
    EXPECT_FLOAT_EQ(cat.position.x, 1000 - 300 * cat.scale / 2 + 30);
}

TEST(CatPlacement, AFrameLeavingNoRoomStillKeepsHalfTheCat) {
    // An upright window: the frame fills the width.
    const engine::Rect wall(0, 0, 700, 2000);
    const board::CatPlacement cat = board::placeCatAtCorner(720, 600, kCat, {wall});
    EXPECT_FLOAT_EQ(cat.scale, 600 * 0.8f / 540 / 2);
    EXPECT_TRUE(std::isfinite(cat.position.x));
}

}  // namespace
