#include "layout/HangingSignLayout.h"

namespace layout {

SignLayout hangingSignLayout(const WindowShape& window, const SignPictures& pictures) {
    SignLayout l;
    const float cx = window.width / 2;
    const float P = 0.9f * window.shortSide();
    // Held upright the sign is laid out as on a square window of the short
    // side, in the middle of the tall one.
    const float lift = window.uprightLift();
    l.height = P;

    const float s = P / pictures.bar.width;
    l.barHeight = pictures.bar.height * s;
    const float barWidth = pictures.bar.width * s;
    l.top = {{cx, lift + P}, s, s};
    l.bottom = {{cx, lift + l.barHeight}, s, s};

    // The sides fill the height between the bars, tucked a little inside their ends.
    const float sideHeight = P - 1.7f * l.barHeight;
    const float midY = (l.top.at.y + l.bottom.at.y) / 2;
    const float leftScale = sideHeight / pictures.left.height;
    const float r = sideHeight / pictures.right.height;
    l.left = {{float(cx - double(barWidth) / 2.2 + pictures.left.width * leftScale / 1.4f), midY}, leftScale,
              leftScale};
    l.right = {{float(cx + double(barWidth) / 2.2 - pictures.right.width * r / 1.4f), midY}, r, r};

    const float tieScale = 0.7f * r;
    const float upperY = l.top.at.y - l.barHeight / 2, lowerY = l.bottom.at.y + l.barHeight / 2;
    l.ties = {Placement{{l.left.at.x, upperY}, tieScale, tieScale}, Placement{{l.right.at.x, upperY}, tieScale, tieScale},
              Placement{{l.left.at.x, lowerY}, tieScale, tieScale}, Placement{{l.right.at.x, lowerY}, tieScale, tieScale}};

    // The ropes hang from the upper bar; on a tall window they are drawn out
    // to its top edge, so the sign does not float.
    float ropeHeight = pictures.rope.height * tieScale;
    const float reach = (window.height - l.top.at.y) / (1 / 2.2f + 0.5f);
    if (window.uprightLift() > 0 && reach > ropeHeight) ropeHeight = reach;
    const float ropeScaleY = ropeHeight / pictures.rope.height;
    const float ropeY = float(l.top.at.y + double(ropeHeight) / 2.2);
    l.ropes = {Placement{{cx - P / 3, ropeY}, tieScale, ropeScaleY}, Placement{{cx + P / 3, ropeY}, tieScale, ropeScaleY}};

    l.base = {{l.top.at.x, l.left.at.y}, (l.right.at.x - l.left.at.x) / pictures.base.width,
              (l.top.at.y - l.bottom.at.y) / pictures.base.height};
    return l;
}

}  // namespace layout
