/*
 * Works outward from the tile side: the bars and side pieces are set around the tile block, then
 * the ties, ropes and buttons are placed from them. menuLayout also stores the window's figures,
 * which counterIconAt reads later, so a changed window needs a fresh layout.
 */
#include "layout/MenuLayout.h"

namespace layout {

MenuLayout menuLayout(const WindowShape& window, const MenuPictures& pictures) {
    MenuLayout l;
    const float s = window.shortSide() / 5.5f;
    const float cx = window.width / 2;
    const float lift = window.uprightLift();
    l.tileSide = s;
    l.centreX = cx;
    l.lift = lift;

    const float barScale = 4.5f * s / pictures.top.width;
    const float topHeight = pictures.top.height * barScale;
    const float bottomHeight = pictures.bottom.height * barScale;
    // The block's top edge is 4 s up. Dividing by 2.2 rather than 2 lets the bar overlap the tiles
    // by about a twentieth of its height; the lower bar, with 2.5, overlaps by a tenth.
    l.top = {{cx, lift + (3.5f * s + s / 2 + topHeight / 2.2f)}, barScale, barScale};
    l.bottom = {{cx, lift + (1.5f * s - s / 2 - bottomHeight / 2.5f)}, barScale, barScale};

    // The sides are 0.3 s wide and 3.5 s high; the right one follows the left one's scale.
    const float sideScaleX = 0.3f * s / pictures.left.width, sideScaleY = 3.5f * s / pictures.left.height;
    const float leftWidth = pictures.left.width * sideScaleX;
    const float rightWidth = pictures.right.width * sideScaleX;
    l.left = {{cx - 1.5f * s - leftWidth / 2.2f, lift + 2.5f * s}, sideScaleX, sideScaleY};
    l.right = {{l.left.at.x + 3 * s + rightWidth / 1.16f, lift + 2.5f * s}, sideScaleX, sideScaleY};

    // The ties and ropes share one scale.
    const float tieScale = 0.7f * sideScaleY;
    const float upperY = l.top.at.y - topHeight / 2, lowerY = l.bottom.at.y + bottomHeight / 2;
    l.ties = {Placement{{l.left.at.x, upperY}, tieScale, tieScale}, Placement{{l.right.at.x, upperY}, tieScale, tieScale},
              Placement{{l.left.at.x, lowerY}, tieScale, tieScale}, Placement{{l.right.at.x, lowerY}, tieScale, tieScale}};
    const float hangY = lift + 1.05f * (l.top.at.y - lift);
    float ropeHeight = pictures.rope.height * tieScale;
    // Held upright the ropes are drawn out to the window's top edge.
    const float reach = (window.height - hangY) / (1 / 2.2f + 0.5f);
    // The rope's centre sits 1/2.2 of its length above hangY and its top half a length higher, so
    // a gap of 210 needs a rope of 220. The lift is also above zero for a window held across but
    // squarer than 4:3. Only the height is stretched.
    if (window.uprightLift() > 0 && reach > ropeHeight) ropeHeight = reach;
    const float ropeY = float(hangY + double(ropeHeight) / 2.2);
    const float halfGap = 0.79f * window.shortSide() / 3.75f;
    const float ropeScaleY = ropeHeight / pictures.rope.height;
    l.ropes = {Placement{{cx - halfGap, ropeY}, tieScale, ropeScaleY}, Placement{{cx + halfGap, ropeY}, tieScale, ropeScaleY}};

    l.base = {{cx, lift + 2.5f * s}, 3.3f * s / pictures.base.width, 3.3f * s / pictures.base.height};

    l.smallButtonWidth = s / 1.5f;
    const float barEnd = cx + pictures.top.width * barScale / 2;
    // The three centres are 1.02 button widths apart: sound, then guide, then daily going down.
    l.guide = {barEnd, l.top.at.y - 0.51f * l.smallButtonWidth};
    l.sound = {barEnd, l.top.at.y + 0.51f * l.smallButtonWidth};
    l.daily = {barEnd, l.top.at.y - 1.53f * l.smallButtonWidth};
    l.counterIconHeight = window.shortSide() / 10;
    l.shortSide = window.shortSide();
    l.windowWidth = window.width;
    l.windowHeight = window.height;
    l.upright = window.upright();
    // Midway between the frame's lower edge and the banner's top (a ninth of the short side).
    l.counterRowY = (l.bottom.at.y - bottomHeight / 2 + window.shortSide() / 9) / 2;
    return l;
}

engine::Vec2 MenuLayout::counterIconAt(int counter, float iconHeight) const {
    if (upright) return {0.06f * shortSide + (counter == 0 ? 0 : windowWidth / 2), counterRowY};
    // Centres 1.2 icon heights apart leave a fifth of an icon free between the two; the upright
    // row ignores iconHeight.
    return {0.06f * shortSide, windowHeight - (counter == 0 ? 0.6f : 1.8f) * iconHeight};
}

}  // namespace layout
