// The lesson's board as it opens: the fixed map in the usual frame at a third
// of the window, the cat beside it with the bubble on its shoulder, nothing of
// the game's buttons, and everything but the cat's words dimmed.
#include "GuideFixture.h"

#include "board/CellBlock.h"
#include "board/CellFinish.h"
#include "board/CellNormal.h"
#include "board/CellReady.h"
#include "widgets/ButtonX.h"

namespace {

using GuideBoard = GuideFixture;

float boxWidth(const engine::Node* n) { return n->getBoundingBox().size.width; }
float boxHeight(const engine::Node* n) { return n->getBoundingBox().size.height; }

TEST_F(GuideBoard, TheFixedMapStandsInItsFrameAtAThirdOfTheWindow) {
    ASSERT_TRUE(openGuide());
    EXPECT_EQ(guide->getLevelMap(), (LevelRows{{0, 0, 0}, {0, 3, 0}, {1, 3, 1}}));
    const engine::RefList<Cell>& cells = guide->getCells();
    ASSERT_EQ(cells.size(), 9u);
    EXPECT_NE(dynamic_cast<CellReady*>(cells[6]), nullptr);
    EXPECT_NE(dynamic_cast<CellFinish*>(cells[8]), nullptr);
    EXPECT_NE(dynamic_cast<CellBlock*>(cells[4]), nullptr);
    EXPECT_NE(dynamic_cast<CellBlock*>(cells[7]), nullptr);
    EXPECT_NE(dynamic_cast<CellNormal*>(cells[0]), nullptr);
    EXPECT_TRUE(cells[6]->getPassed());

    // Tiles of the usual side, the middle column on the line a third across.
    const float side = 720.0f / 7 * 5 / 3;
    for (int k = 0; k < 9; ++k) {
        EXPECT_NEAR(boxWidth(cells[std::size_t(k)]), side, 1e-3);
        EXPECT_NEAR(cells[std::size_t(k)]->getPositionX(), 1280.0f / 3 + float(k % 3 - 1) * side, 1e-2) << k;
        EXPECT_NEAR(cells[std::size_t(k)]->getPositionY(), 360 + float(1 - k / 3) * side, 1e-2) << k;
    }
    for (const char* bar : {"ttop", "tbot"}) EXPECT_NEAR(guide->getChildByName(bar)->getPositionX(), 1280.0f / 3, 1e-2);
    for (const char* piece : {"tlef", "trig", "tie1", "tie2", "tie3", "tie4", "rop1", "rop2", "tbas", "background"})
        EXPECT_NE(guide->getChildByName(piece), nullptr) << piece;

    // The five candies in reading order, the boy and the girl on their tiles.
    ASSERT_EQ(guide->getCandies().size(), 5u);
    const int candyTiles[] = {0, 1, 2, 3, 5};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(candyCentre(k), cells[std::size_t(candyTiles[k])]->getPosition()) << "candy " << k;
    EXPECT_EQ(guide->getBoyHead()->getPosition(), cells[6]->getPosition());
    EXPECT_EQ(girlCentre(), cells[8]->getPosition());
    EXPECT_EQ(guide->getWalkQueue(), std::vector<engine::Vec2>{cells[6]->getPosition()});
}

TEST_F(GuideBoard, NoButtonsNoLongRopeNoStarCounterAndNoCaptionsYet) {
    ASSERT_TRUE(openGuide());
    int labels = 0;
    for (engine::Node* node : guide->getChildren()) {
        EXPECT_EQ(dynamic_cast<ButtonX*>(node), nullptr) << "a button on the lesson's board";
        labels += dynamic_cast<engine::Label*>(node) != nullptr;
        if (auto* sprite = dynamic_cast<engine::Sprite*>(node); sprite && sprite->getSpriteFrame()) {
            const engine::SpriteFrame* frame = sprite->getSpriteFrame();
            for (const char* absent : {"longRope.png", "star.png", "border.png"})
                EXPECT_NE(frame, engine::SpriteFrameCache::getInstance().getSpriteFrameByName(absent)) << absent;
        }
    }
    EXPECT_EQ(labels, 1) << "only the bubble's text";
    EXPECT_EQ(guide->getChildByName("particle"), nullptr);
}

TEST_F(GuideBoard, TheCatStandsBesideTheFrameWithTheBubbleOnItsShoulder) {
    ASSERT_TRUE(openGuide());
    const engine::Node* cat = guide->getChildByName("meo");
    const engine::Node* right = guide->getChildByName("trig");
    ASSERT_NE(cat, nullptr);
    EXPECT_NEAR(boxHeight(cat), 0.8f * 720, 1e-2);
    EXPECT_NEAR(cat->getPositionX(), right->getPositionX() + boxWidth(right) / 2 + boxWidth(cat) / 2 + 30, 1e-2);
    EXPECT_NEAR(cat->getPositionY(), boxHeight(cat) / 2, 1e-2);

    // Bubble, text and icon share one centre, the cat's upper right corner.
    const engine::Node* bubble = guide->getChildByName("bubble");
    const engine::Label* text = guide->getBubbleText();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(guide->getChildByName("guideText"), text);
    const engine::Vec2 corner(cat->getPositionX() + boxWidth(cat) / 2, cat->getPositionY() + boxHeight(cat) / 2);
    EXPECT_EQ(bubble->getPosition(), corner);
    EXPECT_EQ(text->getPosition(), corner);
    EXPECT_EQ(text->getString(), "Hi,\ntap to begin\nyour lesson.");
    EXPECT_EQ(text->getFontSize(), 37.5f);
    EXPECT_EQ(text->getTextColor(), engine::Color::black());
    // At 1280 x 720 the bubble of 0.35 would reach 6 pixels above the window:
    // bubble and text are drawn a little smaller, alike, and stay inside.
    const float fit = text->getScaleX();
    EXPECT_LT(fit, 1);
    EXPECT_GT(fit, 0.9f);
    EXPECT_FLOAT_EQ(bubble->getScaleX(), 0.35f * fit);
    EXPECT_NEAR(bubble->getBoundingBox().maxY(), 720, 0.5);
    EXPECT_LE(bubble->getBoundingBox().maxX(), 1280);

    const engine::Sprite* icon = guide->getGuideIcon();
    EXPECT_FALSE(icon->isVisible());
    EXPECT_FLOAT_EQ(icon->getScaleX(), 0.5f * fit);
    EXPECT_EQ(icon->getPositionX(), corner.x);
    EXPECT_NEAR(icon->getPositionY(), corner.y - boxHeight(text) / 10 - boxHeight(icon) / 2, 1e-3);
}

TEST_F(GuideBoard, EverythingIsDimmedAndTheCirclesAndTheHandWaitUnseen) {
    ASSERT_TRUE(openGuide());
    std::vector<engine::Sprite*> dimmed{guide->getBoyHead(), guide->getGirlHead()};
    dimmed.insert(dimmed.end(), guide->getCandies().begin(), guide->getCandies().end());
    for (const engine::Sprite* sprite : dimmed) {
        EXPECT_EQ(sprite->getOpacity(), 100);
        EXPECT_EQ(sprite->getColor(), engine::Color(166, 166, 166));
    }

    // Circles on the boy, the girl and each candy, sized by the boy, flat until shown.
    const float boy = boxHeight(guide->getBoyHead());
    const engine::RefList<engine::Sprite>& circles = guide->getCircles();
    ASSERT_EQ(circles.size(), 7u);
    EXPECT_EQ(circles[0]->getPosition(), guide->getBoyHead()->getPosition());
    EXPECT_EQ(circles[1]->getPosition(), girlCentre());
    for (std::size_t k = 0; k < 7; ++k) {
        EXPECT_EQ(circles[k]->getScaleX(), 0) << k;
        EXPECT_NEAR(circles[k]->getScaleY() * 160, (k < 2 ? 1.5f : 1.1f) * boy, 1e-3) << k;
        if (k >= 2) {
            EXPECT_EQ(circles[k]->getPosition(), candyCentre(int(k) - 2)) << k;
        }
    }
    const engine::Sprite* hand = guide->getHand();
    EXPECT_EQ(hand->getScaleX(), 0);
    EXPECT_EQ(hand->getPosition(), guide->getBoyHead()->getPosition() - engine::Vec2(0, boy / 2));
}

}  // namespace
