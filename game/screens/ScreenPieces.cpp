/*
 * Builds full-window backdrops and a wooden sign out of single sprites, and hands back pointers so
 * that the caller can go on adjusting them. Each function measures the window when it is called
 * and adds its sprites to the given layer straight away, so nothing here follows a later change of
 * window size. The sign takes its geometry from hangingSignLayout and puts every piece up through
 * placeSheetSprite, while the caller chooses the z-orders.
 */
#include "screens/ScreenPieces.h"

#include "common/SheetPictures.h"
#include "engine/Director.h"
#include "layout/HangingSignLayout.h"
#include "layout/WindowShape.h"
#include "screens/ScreenDepths.h"

namespace {

constexpr uint8_t kDimmerOpacity = 150;


engine::Sprite* stretchToWindow(engine::Node* layer, engine::Sprite* picture) {
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    scaleContentTo(picture, win.width, win.height);
    picture->setPosition(win.width / 2, win.height / 2);
    // The dimmer shares its name and depth with addBackground's picture, so a lookup of
    // "background" is unambiguous only on a layer that has one of the two.
    layer->addChild(picture, depth::kScreenBackground, "background");
    return picture;
}

}  // namespace

engine::Sprite* addBackground(engine::Node* layer) {
    // Stretched, the picture would turn its lollipops into ovals on any window
    // but 16:9: it covers the window undistorted instead.
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    engine::Sprite* background = sheetSprite("Background.png");
    background->setScale(layout::coverScale(background->getContentSize(), {win.width, win.height}));
    background->setPosition(win.width / 2, win.height / 2);
    layer->addChild(background, depth::kScreenBackground, "background");
    return background;
}

engine::Sprite* addDimmer(engine::Node* layer) {
    engine::Sprite* dimmer = stretchToWindow(layer, textureSprite("gray.jpg"));
    // 150 of 255 is about 59 % opaque, which lets roughly two fifths of the screen below through.
    dimmer->setOpacity(kDimmerOpacity);
    return dimmer;
}

engine::Sprite* placeSheetSprite(engine::Node* layer, const char* picture, const layout::Placement& where, int z,
                                 const char* name) {
    engine::Sprite* sprite = sheetSprite(picture);
    sprite->setScale(where.scaleX, where.scaleY);
    sprite->setPosition(where.at);
    layer->addChild(sprite, z, name);
    return sprite;
}

HangingSign addHangingSign(engine::Node* layer, const SignDepths& depths) {
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    const auto sizeOf = sheetPictureSize;
    const layout::SignLayout l = layout::hangingSignLayout(
        {win.width, win.height}, {.bar = sizeOf("select_mode_bot.png"), .left = sizeOf("Left.png"),
                                  .right = sizeOf("Right.png"), .rope = sizeOf("Rope.png"), .base = sizeOf("Base.png")});
    const auto place = [layer](const char* picture, const layout::Placement& where, int z, const char* name) {
        return placeSheetSprite(layer, picture, where, z, name);
    };
    engine::Sprite* top = place("select_mode_bot.png", l.top, depths.bars, "top");
    top->setFlippedY(true);
    engine::Sprite* bottom = place("select_mode_bot.png", l.bottom, depths.bars, "bot");
    engine::Sprite* left = place("Left.png", l.left, depths.sides, "lef");
    engine::Sprite* right = place("Right.png", l.right, depths.sides, "rig");
    static const char* const kTieNames[] = {"tie1", "tie2", "tie3", "tie4"};
    // Even indices are mirrored: tie1 and tie3 are flipped, tie2 and tie4 stay as drawn. The name
    // table has four entries, so a layout with more ties needs more names here.
    for (std::size_t i = 0; i < l.ties.size(); ++i)
        place("Tie.png", l.ties[i], depths.ties, kTieNames[i])->setFlippedX(i % 2 == 0);
    place("Rope.png", l.ropes[0], depths.ties, "rop1");
    place("Rope.png", l.ropes[1], depths.ties, "rop2");
    engine::Sprite* base = place("Base.png", l.base, depths.base, "base");
    // The values fill HangingSign by position and all have the same type, so a swapped pair would
    // still compile. Keep them in the order of the struct's fields.
    return {top, bottom, left, right, base};
}
