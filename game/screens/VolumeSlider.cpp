/*
 * Draws a volume bar from three sprites and turns a touch's x into a percentage. slideTo measures
 * the touch from leftEnd, and showFraction, which the constructor also uses, then cuts the fill
 * and moves the knob to match.
 */
#include "screens/VolumeSlider.h"

#include "common/PictureHelpers.h"
#include "common/SheetPictures.h"
#include "screens/ScreenDepths.h"

VolumeSlider::VolumeSlider(engine::Node* layer, engine::Vec2 centre, float height, int percent) {
    barFrame = sheetFrame("bar_b.png");
    back = sheetSprite("bar_a.png");
    fill = sheetSprite("bar_b.png");
    knob = sheetSprite("bar_c.png");
    scale = height / knob->getContentSize().height;
    fullLength = (barFrame ? barFrame->getRect().size.width : fill->getContentSize().width) * scale;
    for (engine::Sprite* piece : {back, fill, knob}) piece->setScale(scale);
    back->setPosition(centre);
    layer->addChild(back, depth::pause::kSliderBack);
    layer->addChild(fill, depth::pause::kSliderFill);
    layer->addChild(knob, depth::pause::kSliderKnob);
    showFraction(float(percent) / 100);
}

float VolumeSlider::leftEnd() const { return back->getPositionX() - fullLength / 2; }

bool VolumeSlider::isTouchedBy(const engine::Touch& touch) const {
    return isTouched(touch, back) || isTouched(touch, knob);
}

float VolumeSlider::fractionAt(float x, float left, float length) {
    // These two returns also cover a zero length, so the division below cannot be by zero.
    if (x <= left) return 0;
    if (x >= left + length) return 1;
    return (x - left) / length;
}

int VolumeSlider::slideTo(float x) {
    const float fraction = fractionAt(x, leftEnd(), fullLength);
    showFraction(fraction);
    // The fraction is cut down, not rounded: 0.759 returns 75, while the bar shows the exact
    // fraction.
    return int(fraction * 100);
}

void VolumeSlider::showFraction(float fraction) {
    if (barFrame) {
        const engine::Size whole = barFrame->getRect().size;
        fill->setSpriteFrame(cutFrame(barFrame, engine::Rect(0, 0, whole.width * fraction, whole.height)));
    }
    // Measured after the cut, since the positions below need the new width: back at 300, full
    // length 200 and fill 50 put the fill at 225 and the knob at 250.
    const float fillWidth = fill->getBoundingBox().size.width;
    fill->setPosition(back->getPositionX() - (fullLength - fillWidth) / 2, back->getPositionY());
    knob->setPosition(fill->getPositionX() + fillWidth / 2, back->getPositionY());
}
