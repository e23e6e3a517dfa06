/*
 * Cuts digits out of a strip of ten equal cells and lays them out as a centred number. The list
 * stays units first from digitsUnitsFirst through NumberSprite; setVectorSpritePostion reads it
 * backwards to place the digits left to right.
 */
#include "common/NumberSprites.h"

#include <vector>

namespace {
constexpr const char* kDigitStrip = "font_number_sprite.png";
}

std::vector<int> digitsUnitsFirst(int value) {
    std::vector<int> digits;
    // The body runs once even for 0, which gives one digit; 305 gives 5, 0, 3.
    do {
        digits.push_back(value % 10);
        value /= 10;
    } while (value > 0);
    return digits;
}

engine::RefList<engine::Sprite> NumberSprite(int value) {
    engine::RefList<engine::Sprite> sprites;
    engine::Texture* strip = engine::TextureCache::getInstance().addImage(kDigitStrip);
    if (!strip) return sprites;
    const float cellWidth = float(strip->pixelsWide()) / 10;
    const float height = float(strip->pixelsHigh());
    for (int d : digitsUnitsFirst(value < 0 ? 0 : value))
        sprites.pushBack(engine::Sprite::createWithTexture(strip, engine::Rect(d * cellWidth, 0, cellWidth, height)));
    return sprites;
}

float digitCellX(float centreX, int i, int n, float cellWidth) {
    // Three cells of width 10 around 100 are centred at 90, 100 and 110.
    return centreX + (float(i) - float(n) / 2 + 0.5f) * cellWidth;
}

void setVectorSpritePostion(const engine::RefList<engine::Sprite>& sprites, engine::Vec2 centre,
                            engine::Size cell, engine::Node* layer, int z) {
    const int n = int(sprites.size());
    for (int i = 0; i < n; ++i) {
        engine::Sprite* digit = sprites[std::size_t(n - 1 - i)];
        digit->setPosition(digitCellX(centre.x, i, n, cell.width), centre.y);
        // The box already includes the current scale, so the new scale multiplies it: 20 wide at
        // scale 0.5 for a cell of 30 gives 0.75. An empty box would divide by zero.
        const engine::Rect box = digit->getBoundingBox();
        if (box.size.width > 0 && box.size.height > 0)
            digit->setScale(cell.width / box.size.width * digit->getScaleX(),
                            cell.height / box.size.height * digit->getScaleY());
        if (layer) layer->addChild(digit, z);
    }
}
