/*
 * Pins how a button's picture, opacity, size and click sounds follow from its touched and disabled
 * states. The tests set a state, run the per-frame update and then read the sprite back, since the
 * look is expected after that update. Sounds are read from the event log instead and need no
 * update. The sound toggle is the exception: its picture must be right with no update at all.
 */
#include <gtest/gtest.h>

#include "common/PictureHelpers.h"
#include "gametest/StandInFixture.h"
#include "state/Database.h"
#include "widgets/ButtonX.h"
#include "widgets/SoundToggle.h"

namespace {

// Buttons made of the stand-in sheet's pictures; their clicks read back from the event log.
class PushButton : public gametest::StandInFixture {
protected:
    // The Undo button's two looks, 50 pixels wide.
    static ButtonX* undoButton() {
        // The height of 0 follows from the width; the picture is square, so the button is 50 high
        // too.
        return ButtonX::createWithSpriteFrame(getGlobalSpriteFrame("Undo_Normal.png"),
                                              getGlobalSpriteFrame("Undo_Touched.png"), 50, 0);
    }
    // The picture the button shows after its screen's per-frame update.
    static std::string look(ButtonX* b) {
        b->Update(0);
        return b->getSpriteFrame()->getName();
    }
};

TEST(PushButtonSize, ScalesByTheGivenWidthHeightOrBoth) {
    // A 200 x 100 picture.
    const struct {
        float w, h;
        float outW, outH;
    } cases[] = {{50, 0, 50, 25}, {0, 50, 100, 50}, {50, 50, 50, 50}, {400, 25, 400, 25}};
    // A side given as 0 takes the other side's scale: width 50 makes 50 / 200 = 0.25 on both axes,
    // so the height is 25. With both given the axes scale apart: 400 x 25 is 2 across and 0.25 up.
    for (const auto& c : cases) {
        const engine::Vec2 s = ButtonX::scaleForSize(c.w, c.h, 200, 100);
        EXPECT_FLOAT_EQ(200 * s.x, c.outW) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(100 * s.y, c.outH) << c.w << "x" << c.h;
    }
}

TEST_F(PushButton, TwoLooksFollowTouchingAndDisabled) {
    ButtonX* b = undoButton();
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(b->getBoundingBox().size.width, 50);
    EXPECT_FLOAT_EQ(b->getBoundingBox().size.height, 50);
    EXPECT_EQ(look(b), "Undo_Normal.png");
    b->setTouch(true, false);
    EXPECT_EQ(look(b), "Undo_Touched.png");
    b->setTouch(false, false);
    EXPECT_EQ(look(b), "Undo_Normal.png");
    // Without a disabled look the touched picture stands in, at full opacity.
    b->setDisable(true);
    EXPECT_EQ(look(b), "Undo_Touched.png");
    EXPECT_EQ(b->getOpacity(), 255);
}

TEST_F(PushButton, ADisabledLookOfItsOwnShowsOnlyWhileDisabled) {
    ButtonX* b = undoButton();
    ASSERT_NE(b, nullptr);
    b->setDisabledLook(getGlobalSpriteFrame("Undo_Disabled.png"));
    EXPECT_EQ(look(b), "Undo_Normal.png");
    b->setTouch(true, false);
    EXPECT_EQ(look(b), "Undo_Touched.png");
    b->setDisable(true);
    EXPECT_EQ(look(b), "Undo_Disabled.png") << "disabled wins over a touch that was under way";
    // The touch ends while the button is disabled, so enabling it again must bring back the normal
    // look.
    b->setTouch(false, false);
    EXPECT_EQ(look(b), "Undo_Disabled.png");
    b->setDisable(false);
    EXPECT_EQ(look(b), "Undo_Normal.png");
    EXPECT_FLOAT_EQ(b->getBoundingBox().size.width, 50) << "every look at the button's size";
}

TEST_F(PushButton, OneLookDimsInstead) {
    ButtonX* b = ButtonX::createWithSpriteFrame(getGlobalSpriteFrame("star.png"));
    ASSERT_NE(b, nullptr);
    b->Update(0);
    EXPECT_EQ(b->getOpacity(), 255);
    b->setTouch(true, false);
    b->Update(0);
    EXPECT_EQ(b->getOpacity(), 127);
    // The touch is cleared first, so the dimming below can come from disabling alone.
    b->setTouch(false, false);
    b->setDisable(true);
    b->Update(0);
    EXPECT_EQ(b->getOpacity(), 127);
    EXPECT_EQ(b->getSpriteFrame()->getName(), "star.png");
}

TEST_F(PushButton, ClicksEvenWhenTheStateStaysTheSame) {
    ButtonX* b = ButtonX::createWithSpriteFrame(getGlobalSpriteFrame("star.png"));
    // The button starts untouched, so this first call changes no state and must still sound. The
    // last call passes false as its second argument and adds no sound.
    b->setTouch(false, true);
    b->setTouch(true, true);
    b->setTouch(true, false);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Audio/button_release.wav", "Audio/button_pressed.wav"}));
}

}  // namespace

// A page turn draws the arriving screen before its first update, so the sound
// toggle must show the music setting from the moment it is made.
TEST_F(PushButton, TheSoundToggleShowsTheMusicSettingBeforeAnyUpdate) {
    for (bool music : {true, false}) {
        Database::getInstance().setMusic(music);
        ButtonX* toggle = makeSoundToggle(50);
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(toggle->getSpriteFrame()->getName(), music ? "sound_on.png" : "sound_off.png") << music;
    }
}
