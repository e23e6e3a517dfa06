#include "board/BoardFrame.h"

#include <algorithm>
#include <vector>

#include "board/BoardDepths.h"
#include "common/NodeBox.h"
#include "common/SheetPictures.h"
#include "engine/Director.h"
#include "layout/WindowShape.h"
#include "rules/CatPlacement.h"

void addBoardBackground(engine::Node* layer, engine::Size win) {
    engine::Sprite* background = sheetSprite("Background.png");
    // Stretched, the picture would turn its lollipops into ovals on any window
    // but 16:9: it covers the window undistorted instead.
    background->setScale(layout::coverScale(background->getContentSize(), {win.width, win.height}));
    background->setPosition(win.width / 2, win.height / 2);
    layer->addChild(background, depth::kBackground, "background");
}

FrameBars addFrameBars(engine::Node* layer, const board::BoardLayout& layout) {
    // The top bar wears the bottom picture and the bottom bar the top one.
    // Added right, left, top, bottom: the bars overlap at the corners in this order.
    FrameBars built;
    const struct {
        const char* picture;
        float width;
        float height;
        engine::Vec2 position;
        const char* name;
        engine::Sprite** into;
    } bars[] = {
        {"Right.png", layout.sideBarWidth, layout.sideBarHeight, layout.rightBar, "trig", &built.right},
        {"Left.png", layout.sideBarWidth, layout.sideBarHeight, layout.leftBar, "tlef", &built.left},
        {"Bottom.png", layout.frameWidth, layout.topBarHeight, layout.topBar, "ttop", &built.top},
        {"Top.png", layout.frameWidth, layout.unit, layout.bottomBar, "tbot", &built.bottom},
    };
    for (const auto& b : bars) {
        engine::Sprite* bar = sheetSprite(b.picture);
        scaleContentTo(bar, b.width, b.height);
        bar->setPosition(b.position);
        layer->addChild(bar, depth::kFrame, b.name);
        *b.into = bar;
    }
    return built;
}

void addFrameTies(engine::Node* layer, const FrameBars& bars) {
    const engine::Node* top = bars.top;
    const engine::Node* bottom = bars.bottom;
    const engine::Node* left = bars.left;
    const engine::Node* right = bars.right;
    const float upperY = top->getPositionY() - boxHeight(top) / 2 + 10;
    const float lowerY = bottom->getPositionY() + boxHeight(bottom) / 2;
    const struct {
        const engine::Node* bar;
        float y;
        bool mirrored;
        const char* name;
    } ties[] = {
        {right, upperY, false, "tie1"},
        {left, upperY, true, "tie2"},
        {right, lowerY, false, "tie3"},
        {left, lowerY, true, "tie4"},
    };
    const engine::Size win = engine::Director::getInstance().getWindowSize();
    for (const auto& t : ties) {
        engine::Sprite* tie = sheetSprite("Tie.png");
        tie->setFlippedX(t.mirrored);
        tie->setScale(left->getScaleX(), 1);
        // Thin bars at the window's edges (a 9 x 9 board on a phone) would
        // leave the ties' ends off the window: they move in just enough.
        tie->setPosition(layout::keepInside({t.bar->getPositionX(), t.y}, tie->getBoundingBox().size,
                                            layout::WindowShape{win.width, win.height}));
        layer->addChild(tie, depth::kFrameTop, t.name);
    }
}

float addLongRope(engine::Node* layer, float windowHeight, float sizedBy) {
    engine::Sprite* rope = sheetSprite("longRope.png");
    rope->setScaleY(windowHeight / rope->getContentSize().height);
    rope->setPosition(sizedBy / 12, boxHeight(rope) / 2);
    layer->addChild(rope, depth::kScenery);
    return 2 * rope->getPositionX();
}

void addHangingRopes(engine::Node* layer, const FrameBars& bars, float windowHeight) {
    const engine::Node* top = bars.top;
    for (int side : {-1, 1}) {
        engine::Sprite* rope = sheetSprite("Rope.png");
        rope->setScaleX(0.6f);
        // Long enough to reach the top of the window, which an upright window puts far above the board.
        const float reach = (windowHeight - top->getPositionY()) / rope->getContentSize().height;
        if (reach > 1) rope->setScaleY(reach);
        rope->setPosition(top->getPositionX() + side * boxWidth(top) * 1.5f / 5,
                          top->getPositionY() + boxHeight(rope) / 2);
        layer->addChild(rope, depth::kFrameTop, side < 0 ? "rop1" : "rop2");
    }
}

engine::Sprite* addBaseAndCat(engine::Node* layer, const FrameBars& bars, float W, float layoutHeight, CatStand stand,
                              const std::vector<engine::Rect>& controls) {
    const engine::Node* top = bars.top;
    const engine::Node* bottom = bars.bottom;
    const engine::Node* left = bars.left;
    const engine::Node* right = bars.right;
    engine::Sprite* base = sheetSprite("Base.png");
    scaleContentTo(base, right->getPositionX() - left->getPositionX(), top->getPositionY() - bottom->getPositionY());
    base->setPosition(top->getPositionX(), left->getPositionY());
    engine::Sprite* cat = sheetSprite("meo.png");
    if (stand == CatStand::WindowCorner) {
        // Everything the cat must stand clear of: the frame, its backing and the controls.
        std::vector<engine::Rect> board = controls;
        board.push_back(base->getBoundingBox());
        for (const char* name : {"ttop", "tbot", "tlef", "trig", "tie1", "tie2", "tie3", "tie4", "sound"})
            if (const engine::Node* piece = layer->getChildByName(name)) board.push_back(piece->getBoundingBox());
        const float H = engine::Director::getInstance().getWindowSize().height;
        const float margin = layout::WindowShape{W, H}.shortSide() * board::kRiderMarginShare;
        const board::CatPlacement place = board::placeCatAtCorner(W, layoutHeight, cat->getContentSize(), board, margin);
        if (!place.shown) {
            // No corner clear of the board (held upright, the button row fills the bottom).
            layer->addChild(base, depth::kScenery, "tbas");
            return nullptr;
        }
        cat->setScale(place.scale);
        cat->setPosition(place.position);
    } else if (stand == CatStand::UnderFrame) {
        // At the right of the band under the frame.
        const float band = bottom->getPositionY() - boxHeight(bottom) / 2;
        cat->setScale(0.85f * band / cat->getContentSize().height);
        cat->setPosition(W - boxWidth(cat) / 2 - 0.02f * W, boxHeight(cat) / 2);
    } else {
        cat->setScale(float(double(layoutHeight) * 0.8 / cat->getContentSize().height));
        cat->setPosition(right->getPositionX() + boxWidth(right) / 2 + boxWidth(cat) / 2 + 30, boxHeight(cat) / 2);
    }
    layer->addChild(cat, depth::kScenery, "meo");
    layer->addChild(base, depth::kScenery, "tbas");
    return cat;
}
