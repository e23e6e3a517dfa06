#include "screens/ScreenPieces.h"

#include "common/SheetPictures.h"
#include "engine/Director.h"

namespace {

constexpr uint8_t kDimmerOpacity = 150;

float boxWidth(const engine::Node* n) { return n->getBoundingBox().size.width; }
float boxHeight(const engine::Node* n) { return n->getBoundingBox().size.height; }

engine::Sprite* stretchToWindow(engine::Node* layer, engine::Sprite* picture) {
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    scaleContentTo(picture, win.width, win.height);
    picture->setPosition(win.width / 2, win.height / 2);
    layer->addChild(picture, 0, "background");
    return picture;
}

}  // namespace

engine::Sprite* addBackground(engine::Node* layer) {
    return stretchToWindow(layer, sheetSprite("Background.png"));
}

engine::Sprite* addDimmer(engine::Node* layer) {
    engine::Sprite* dimmer = stretchToWindow(layer, textureSprite("gray.jpg"));
    dimmer->setOpacity(kDimmerOpacity);
    return dimmer;
}

void addCornerTies(engine::Node* layer, float leftX, float rightX, float upperY, float lowerY, float scale, int z,
                   const std::array<const char*, 4>& names) {
    const struct {
        float x, y;
        bool mirrored;
    } corners[] = {{leftX, upperY, true}, {rightX, upperY, false}, {leftX, lowerY, true}, {rightX, lowerY, false}};
    for (std::size_t i = 0; i < 4; ++i) {
        engine::Sprite* tie = sheetSprite("Tie.png");
        tie->setFlippedX(corners[i].mirrored);
        tie->setScale(scale);
        tie->setPosition(corners[i].x, corners[i].y);
        layer->addChild(tie, z, names[i]);
    }
}

void addRopePair(engine::Node* layer, float centreX, float halfGap, float hangY, float scale, int z,
                 const std::array<const char*, 2>& names) {
    for (int i = 0; i < 2; ++i) {
        engine::Sprite* rope = sheetSprite("Rope.png");
        rope->setScale(scale);
        const double up = double(boxHeight(rope)) / 2.2;
        rope->setPosition(centreX + (i == 0 ? -halfGap : halfGap), float(hangY + up));
        layer->addChild(rope, z, names[std::size_t(i)]);
    }
}

HangingSign addHangingSign(engine::Node* layer, const SignDepths& depths) {
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    const float cx = win.width / 2;
    const float P = 0.9f * win.height;

    engine::Sprite* top = sheetSprite("select_mode_bot.png");
    top->setFlippedY(true);
    const float s = P / top->getContentSize().width;
    top->setScale(s);
    top->setPosition(cx, P);
    engine::Sprite* bottom = sheetSprite("select_mode_bot.png");
    bottom->setScale(s);
    bottom->setPosition(cx, boxHeight(bottom));

    // The sides fill the height between the bars, tucked a little inside their ends.
    const float sideHeight = P - 1.7f * boxHeight(top);
    const float midY = (top->getPositionY() + bottom->getPositionY()) / 2;
    engine::Sprite* left = sheetSprite("Left.png");
    left->setScale(sideHeight / left->getContentSize().height);
    left->setPosition(float(cx - double(boxWidth(top)) / 2.2 + boxWidth(left) / 1.4f), midY);
    engine::Sprite* right = sheetSprite("Right.png");
    const float r = sideHeight / right->getContentSize().height;
    right->setScale(r);
    right->setPosition(float(cx + double(boxWidth(top)) / 2.2 - boxWidth(right) / 1.4f), midY);

    layer->addChild(top, depths.bars, "top");
    layer->addChild(bottom, depths.bars, "bot");
    layer->addChild(left, depths.sides, "lef");
    layer->addChild(right, depths.sides, "rig");

    const float tieScale = 0.7f * r;
    addCornerTies(layer, left->getPositionX(), right->getPositionX(), top->getPositionY() - boxHeight(top) / 2,
                  bottom->getPositionY() + boxHeight(top) / 2, tieScale, depths.ties, {"tie1", "tie2", "tie3", "tie4"});
    addRopePair(layer, cx, P / 3, top->getPositionY(), tieScale, depths.ties, {"rop1", "rop2"});

    engine::Sprite* base = sheetSprite("Base.png");
    base->setScale((right->getPositionX() - left->getPositionX()) / base->getContentSize().width,
                   (top->getPositionY() - bottom->getPositionY()) / base->getContentSize().height);
    base->setPosition(top->getPositionX(), left->getPositionY());
    layer->addChild(base, depths.base, "base");
    return {top, bottom, left, right, base};
}
