#include "common/SheetPictures.h"

#include <cstdio>
#include <set>

#include "common/PictureHelpers.h"
#include "engine/Log.h"

namespace {
// Side of the stand-in for a missing picture, in pixels.
constexpr float kPlaceholderSide = 64;
}  // namespace

engine::SpriteFrame* sheetFrame(const std::string& frameName) {
    engine::SpriteFrame* frame = getGlobalSpriteFrame(frameName);
    if (!frame) {
        // Kept for the whole run, so a missing picture that is asked for again and again is logged
        // only the first time.
        static std::set<std::string> reported;
        if (reported.insert(frameName).second)
            engine::logFormat(engine::LogCategory::Assets, "sugartrail: picture \"%s\" is missing from %s and %s",
                              frameName.c_str(), kTitleSheet.plist, kMainSheet.plist);
    }
    return frame;
}

void givePlaceholderSize(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    // One side of 0 is enough to replace both: 0 x 30 becomes 64 x 64.
    if (size.width <= 0 || size.height <= 0) node->setContentSize(engine::Size(kPlaceholderSide, kPlaceholderSide));
}

engine::Sprite* sheetSprite(const std::string& frameName) {
    engine::SpriteFrame* frame = sheetFrame(frameName);
    engine::Sprite* sprite = frame ? engine::Sprite::createWithSpriteFrame(frame) : engine::Sprite::create();
    givePlaceholderSize(sprite);
    return sprite;
}

engine::Size sheetPictureSize(const std::string& frameName) {
    const engine::SpriteFrame* frame = sheetFrame(frameName);
    const engine::Size size = frame ? frame->getOriginalSize() : engine::Size();
    // Must follow the same rule as givePlaceholderSize, or a layout worked out from this size
    // would not fit the sprite that sheetSprite makes.
    if (size.width <= 0 || size.height <= 0) return {kPlaceholderSide, kPlaceholderSide};
    return size;
}

engine::SpriteFrame* cutFrame(engine::SpriteFrame* frame, const engine::Rect& part) {
    if (!frame) return nullptr;
    // The game's sheet keeps every picture upright and untrimmed, so the part
    // is the same rectangle moved to where the frame sits in the texture.
    const engine::Rect& whole = frame->getRect();
    // A part at (0, 10) of a frame that sits at (200, 40) is cut at (200, 50). Nothing here clips
    // the part, so the caller must keep it inside the frame.
    engine::SpriteFrame* cut = engine::SpriteFrame::create(
        frame->getTexture(),
        engine::Rect(whole.origin.x + part.origin.x, whole.origin.y + part.origin.y, part.size.width, part.size.height));
    // Named after its picture, so a dump shows what the cut piece is.
    if (cut) cut->setName(frame->getName());
    return cut;
}

engine::Sprite* textureSprite(const std::string& texturePath) {
    engine::Sprite* sprite = nullptr;
    if (engine::Texture* texture = engine::TextureCache::getInstance().addImage(texturePath))
        sprite = engine::Sprite::createWithTexture(texture);
    if (!sprite) sprite = engine::Sprite::create();
    givePlaceholderSize(sprite);
    return sprite;
}

void scaleContentTo(engine::Node* node, float width, float height) {
    const engine::Size size = node->getContentSize();
    // Each factor is target over content: 50 x 100 brought to 100 x 100 gets 2 and 1. Both content
    // sides must be above 0.
    node->setScale(width / size.width, height / size.height);
}

void scaleContentToWidth(engine::Node* node, float width) {
    node->setScale(width / node->getContentSize().width);
}

void scaleContentToHeight(engine::Node* node, float height) {
    node->setScale(height / node->getContentSize().height);
}
