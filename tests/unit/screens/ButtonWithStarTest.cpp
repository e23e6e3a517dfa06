// The level button: its star count held to 0..3, where its stars, bases and
// number go, its pressed and locked looks, and its pieces added once.
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "engine/Layer.h"
#include "widgets/ButtonWithStar.h"

namespace {

// The button's stars, bases and number are children of the layer, not of the button, so the tests
// look for them among the button's siblings.
class ButtonWithStarTest : public ScreenFixture {
protected:
    // A 100 x 100 button at (200, 300) with its pieces on a layer of the running scene.
    ButtonWithStar* makeButton(int stars) {
        scene = runEmptyScene();
        layer = engine::Layer::create();
        scene->addChild(layer);
        ButtonWithStar* button = ButtonWithStar::createWithSpriteFrame(nullptr);
        // There is no picture to take a size from, so the size is set by hand. It comes before the
        // pieces are made because their places are expected as fractions of it.
        button->setContentSize(engine::Size(100, 100));
        button->setPosition(200, 300);
        button->setStar(stars);
        button->setLabel("7");
        button->contentInit();
        layer->addChild(button, 0);
        button->putContent(layer);
        return button;
    }
    // The layer's pieces other than the button, in drawing order.
    std::vector<engine::Node*> pieces() const {
        std::vector<engine::Node*> out;
        for (engine::Node* n : layer->getChildren())
            if (!dynamic_cast<ButtonWithStar*>(n)) out.push_back(n);
        return out;
    }

    engine::Scene* scene = nullptr;
    engine::Layer* layer = nullptr;
};

TEST_F(ButtonWithStarTest, StarCountsAreHeldToTheRange) {
    // Counts outside the range are clamped to the nearest end: 5 becomes 3 and -1 becomes 0.
    const struct {
        int given, kept;
    } cases[] = {{5, 3}, {3, 3}, {2, 2}, {0, 0}, {-1, 0}};
    for (const auto& c : cases) {
        ButtonWithStar* button = ButtonWithStar::createWithSpriteFrame(nullptr);
        button->setStar(c.given);
        EXPECT_EQ(button->getStar(), c.kept) << c.given;
    }
}

TEST_F(ButtonWithStarTest, StarsSitInTheLowerThirdAndTheNumberAbove) {
    makeButton(2);
    std::vector<engine::Vec2> starCentres;
    engine::Node* number = nullptr;
    for (engine::Node* n : pieces()) {
        // The number shares z order 2 with the stars, so labels have to be sorted out first.
        if (auto* label = dynamic_cast<engine::Label*>(n)) number = label;
        else if (n->getLocalZOrder() == 2) starCentres.push_back(n->getPosition());
    }
    // Three stars are placed although the button was given 2.
    ASSERT_EQ(starCentres.size(), 3u);
    // The stars stand a third of the 100-unit width apart, at 166.67, 200 and 233.33, and a third
    // of the height below the centre, at 266.67. The number sits a sixth above it, at 316.67.
    const float xs[] = {200 - 100.0f / 3, 200, 200 + 100.0f / 3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(starCentres[std::size_t(i)].x, xs[i], 0.01) << i;
        EXPECT_NEAR(starCentres[std::size_t(i)].y, 300 - 100.0f / 3, 0.01) << i;
    }
    ASSERT_NE(number, nullptr);
    EXPECT_NEAR(number->getPositionX(), 200, 0.01);
    EXPECT_NEAR(number->getPositionY(), 300 + 100.0f / 6, 0.01);
    for (engine::Node* n : pieces())
        if (!dynamic_cast<engine::Label*>(n)) {
            EXPECT_NEAR(n->getBoundingBox().size.width, 30, 0.01);
        }
}

TEST_F(ButtonWithStarTest, PressedAndLockedButtonsDimTheirStarsButNotTheirNumber) {
    ButtonWithStar* button = makeButton(1);
    const auto opacities = [&] {
        // Seven values: the button itself, three bases and three stars. The number is left out
        // because it keeps its full opacity.
        std::vector<int> out{button->getOpacity()};
        for (engine::Node* n : pieces())
            if (!dynamic_cast<engine::Label*>(n)) out.push_back(n->getOpacity());
        return out;
    };
    button->setTouch(true, false);
    button->Update(kDt);
    EXPECT_EQ(opacities(), std::vector<int>(7, 127));
    button->setTouch(false, false);
    button->Update(kDt);
    EXPECT_EQ(opacities(), std::vector<int>(7, 255));
    // The button was released before this, so the dimming here comes from the lock alone.
    button->setDisable(true);
    button->Update(kDt);
    EXPECT_EQ(opacities(), std::vector<int>(7, 127));
    for (engine::Node* n : pieces())
        if (dynamic_cast<engine::Label*>(n)) {
            EXPECT_EQ(n->getOpacity(), 255);
        }
}

TEST_F(ButtonWithStarTest, PiecesAreAddedOnceAndClearedWithTheButton) {
    ButtonWithStar* button = makeButton(3);
    // These seven are three bases, three stars and the number; unlike the opacities above, the
    // button is not counted.
    ASSERT_EQ(pieces().size(), 7u);
    button->putContent(layer);
    EXPECT_EQ(pieces().size(), 7u) << "a second putContent adds nothing";
    // Bases just above the button, stars and the number above them, the number last.
    EXPECT_EQ(pieces().back()->getLocalZOrder(), 2);
    EXPECT_NE(dynamic_cast<engine::Label*>(pieces().back()), nullptr);
    // The pieces have to be taken off the layer by this call, while the button itself stays there.
    button->clearStar();
    EXPECT_TRUE(pieces().empty());
}

}  // namespace
