#pragma once
// One volume slider of the pause screen: a back bar, a fill cut to the volume
// and a knob at the fill's right end. A touch on the back or the knob sets the
// volume from where it lies along the bar: the left end 0, the right end 100.
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

class VolumeSlider {
public:
    // Centred at `centre`, `height` tall (the knob's height), showing `percent`.
    VolumeSlider(engine::Node* layer, engine::Vec2 centre, float height, int percent);

    // Whether the touch lies on the back bar or the knob.
    bool isTouchedBy(const engine::Touch& touch) const;
    // The volume, 0 to 100, for a touch at x along the bar; the fill and the knob follow.
    int slideTo(float x);

    // The full length of the bar on screen and its left end.
    float length() const { return fullLength; }
    float leftEnd() const;

    // How full a bar from `left` of `length` is for a touch at x: 0 at or
    // left of the left end, 1 at or right of the right end.
    static float fractionAt(float x, float left, float length);

private:
    void showFraction(float fraction);

    engine::Sprite* back = nullptr;
    engine::Sprite* fill = nullptr;
    engine::Sprite* knob = nullptr;
    engine::SpriteFrame* barFrame = nullptr;
    float scale = 1;
    float fullLength = 0;
};
