/*
 * Checks how a number becomes a row of digit pictures. The number is split with its units digit
 * first, each digit gets a sprite cut from a strip of ten equal cells, and the sprites are then
 * laid out around a centre point. Because the list runs from units upwards, its first sprite
 * stands furthest right.
 */
#include <gtest/gtest.h>

#include "enginetest/EngineFixture.h"
#include "enginetest/TestPicture.h"
#include "testsupport/TempFolder.h"
#include "common/NumberSprites.h"
#include "engine/Files.h"
#include "engine/Texture.h"

namespace {

TEST(Digits, UnitsDigitFirst) {
    EXPECT_EQ(digitsUnitsFirst(305), (std::vector<int>{5, 0, 3}));
    EXPECT_EQ(digitsUnitsFirst(0), std::vector<int>{0});
    EXPECT_EQ(digitsUnitsFirst(7), std::vector<int>{7});
    EXPECT_EQ(digitsUnitsFirst(1000), (std::vector<int>{0, 0, 0, 1}));
}

class DigitSprites : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A strip of ten 12 x 20 digits.
        enginetest::writePng(enginetest::solidPicture(120, 20, engine::Color::white()),
                             folder.path() + "font_number_sprite.png");
        engine::Files::getInstance().setSearchRoots({folder.path()});
    }
    // The running scene is dropped before the texture cache is emptied. The cache is shared, so a
    // strip left in it could be served to a later test that has its own file of that name.
    void TearDown() override {
        director().reset();
        engine::TextureCache::getInstance().removeAll();
        engine::Files::getInstance().setSearchRoots({});
        EngineTest::TearDown();
    }
    TempFolder folder;
};

TEST_F(DigitSprites, ThreeHundredAndFiveReadsLeftToRightAroundTheCentre) {
    engine::RefList<engine::Sprite> digits = NumberSprite(305);
    // A cell is 120 / 10 = 12 wide, so digit 5 starts at 60 and digit 3 at 36.
    ASSERT_EQ(digits.size(), 3u);
    // Each sprite shows its digit's cell of the strip: 5, 0, 3.
    const float cellX[] = {60, 0, 36};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(digits[i]->getSpriteFrame()->getRect().origin.x, cellX[i]) << i;
        EXPECT_FLOAT_EQ(digits[i]->getSpriteFrame()->getRect().size.width, 12) << i;
    }
    engine::Layer* layer = engine::Layer::create();
    setVectorSpritePostion(digits, engine::Vec2(400, 300), engine::Size(30, 40), layer, 7);
    // 3 on the left, 0 in the middle on the centre, 5 on the right; each exactly one cell.
    EXPECT_FLOAT_EQ(digits[2]->getPositionX(), 370);
    EXPECT_FLOAT_EQ(digits[1]->getPositionX(), 400);
    EXPECT_FLOAT_EQ(digits[0]->getPositionX(), 430);
    for (engine::Sprite* d : digits) {
        EXPECT_FLOAT_EQ(d->getPositionY(), 300);
        // A 12 x 20 cell is stretched to 30 x 40, so width and height need different scales: 2.5
        // and 2.
        EXPECT_FLOAT_EQ(d->getBoundingBox().size.width, 30);
        EXPECT_FLOAT_EQ(d->getBoundingBox().size.height, 40);
        EXPECT_EQ(d->getParent(), layer);
        EXPECT_EQ(d->getLocalZOrder(), 7);
    }
}

TEST_F(DigitSprites, ZeroIsOneDigit) {
    engine::RefList<engine::Sprite> digits = NumberSprite(0);
    ASSERT_EQ(digits.size(), 1u);
    EXPECT_FLOAT_EQ(digits[0]->getSpriteFrame()->getRect().origin.x, 0);
    // Two cells of 10 lie half a cell either side of the centre 100. The index counts from the
    // left here, unlike the order of the digit list.
    EXPECT_FLOAT_EQ(digitCellX(100, 0, 2, 10), 95);
    EXPECT_FLOAT_EQ(digitCellX(100, 1, 2, 10), 105);
}

}  // namespace
