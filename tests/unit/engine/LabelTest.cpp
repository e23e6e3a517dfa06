// Labels: measured content size, boxes, and rendering only when something changed.
#include <gtest/gtest.h>

#include <filesystem>

#include "enginetest/EngineFixture.h"
#include "engine/Label.h"

using namespace engine;

namespace {
// An absolute path to a system font, so the tests depend on what is installed on the machine.
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

class LabelTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A skip raised in SetUp keeps the test body from running, so a machine without the font
        // reports skipped tests and not failures.
        if (!std::filesystem::exists(kFont)) GTEST_SKIP() << "font missing: install fonts-dejavu-core";
    }
};

// Text in the same font and size must have exactly the same height. Widths and the doubled font
// size are compared with a few pixels of slack. No frame is run, so the sizes have to be right
// without drawing.
TEST_F(LabelTest, ContentSizeIsTheMeasuredText) {
    Label* one = Label::createWithTTF("W", kFont, 20);
    Label* three = Label::createWithTTF("WWW", kFont, 20);
    Label* big = Label::createWithTTF("W", kFont, 40);
    const Size s1 = one->getContentSize(), s3 = three->getContentSize(), sb = big->getContentSize();
    EXPECT_GT(s1.width, 5);
    EXPECT_GT(s1.height, 15);
    EXPECT_NEAR(s3.width, 3 * s1.width, 3);
    EXPECT_EQ(s3.height, s1.height);
    EXPECT_NEAR(sb.height, 2 * s1.height, 4) << "height follows the font size";
    EXPECT_EQ(one->getAnchorPoint(), Vec2(0.5f, 0.5f));

    one->setString("WWW");
    EXPECT_EQ(one->getContentSize(), s3) << "changing the text re-measures at once";
    EXPECT_EQ(one->getString(), "WWW");
}

TEST_F(LabelTest, ABoxGivesTheContentSize) {
    Label* boxed = Label::createWithTTF("Hi", kFont, 20, Size(200, 60), TextHAlign::Center, TextVAlign::Center);
    EXPECT_EQ(boxed->getContentSize(), Size(200, 60));
}

TEST_F(LabelTest, MissingFontGivesAnEmptyLabelNotACrash) {
    Label* l = Label::createWithTTF("x", "fonts/none.ttf", 20);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getContentSize(), Size(0, 0));
    Scene* scene = runEmptyScene();
    scene->addChild(l);
    // There is nothing to compare here: the test passes if an empty label gets through a frame.
    frame();
}

// The backend's count of created textures only grows, so it reads 1, 1, 2, 3 as the label changes.
// Setting the colour to white must cause no new picture, which holds only because the label is
// white from the start.
TEST_F(LabelTest, RendersOnlyWhenSomethingChanged) {
    Scene* scene = runEmptyScene();
    Label* l = Label::createWithTTF("12", kFont, 24);
    scene->addChild(l);
    frame(3);
    EXPECT_EQ(backend.texturesCreated(), 1) << "rendered once, drawn three times";
    l->setString("12");
    l->setTextColor(Color::white());
    frame();
    EXPECT_EQ(backend.texturesCreated(), 1) << "same text and colour: nothing to redo";
    l->setString("13");
    frame(2);
    EXPECT_EQ(backend.texturesCreated(), 2);
    const Size plain = l->getContentSize();
    // The offset (3, -3) widens the label by 3 and heightens it by 3: the sign gives the
    // direction, and the size grows by the distance.
    l->enableShadow(Color(0, 0, 0, 128), Size(3, -3), 0);
    EXPECT_EQ(l->getContentSize(), Size(plain.width + 3, plain.height + 3)) << "the shadow is part of the label";
    frame();
    EXPECT_EQ(backend.texturesCreated(), 3);
    // Three pictures were made in all, so one live texture means that the two earlier ones were
    // released.
    EXPECT_EQ(backend.liveTextures(), 1u) << "the old pictures are given back";
}
