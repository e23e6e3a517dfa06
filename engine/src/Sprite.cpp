/*
 * Draws one sprite frame as a textured quad, allowing for trimmed borders, frames stored turned in
 * their sheet, and flips. The create functions narrow a path, texture or frame name down to a
 * frame, and a null at any of those steps comes back as a null sprite. Setting a frame also sets
 * the node's size, which drawing later uses to mirror the picture.
 */
#include "engine/Sprite.h"
#include "engine/Log.h"

#include <cstdio>
#include <new>

#include "engine/EventLog.h"
#include "engine/Renderer.h"

namespace engine {

Sprite::Sprite() { anchor_ = Vec2(0.5f, 0.5f); }

Sprite::~Sprite() = default;

Sprite* Sprite::create() {
    auto* s = new (std::nothrow) Sprite();
    return finishCreate(s, s && s->init());
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* s = new (std::nothrow) Sprite();
    return finishCreate(s, s && s->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame) logFormat(LogCategory::Assets, "sprite: no frame named %s in the loaded sheets", frameName.c_str());
    return createWithSpriteFrame(frame);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    return createWithTexture(texture, Rect(0, 0, float(texture->pixelsWide()), float(texture->pixelsHigh())));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rectInPixels) {
    return createWithSpriteFrame(SpriteFrame::create(texture, rectInPixels));
}

Sprite* Sprite::create(const std::string& texturePath) {
    return createWithTexture(TextureCache::getInstance().addImage(texturePath));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!init()) return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // Setting the same frame again leaves a content size changed since then alone. A null frame
    // empties the sprite but keeps its last size.
    if (frame == frame_) return;
    frame_ = frame;
    if (frame_) contentSize_ = frame_->getOriginalSize();
}

Texture* Sprite::getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }

void Sprite::draw(Renderer& renderer, const Affine& toWorld, uint8_t parentOpacity) {
    if (!frame_ || !frame_->getTexture()) return;
    const Texture* texture = frame_->getTexture();
    const float tw = float(texture->pixelsWide()), th = float(texture->pixelsHigh());
    // The texture coordinates below are divided by these sizes.
    if (tw <= 0 || th <= 0) return;
    const Rect& r = frame_->getRect();
    const float w = r.size.width, h = r.size.height;

    // A trimmed picture sits inside its original size, shifted by the offset (y up).
    const Size orig = frame_->getOriginalSize();
    const Vec2 off = frame_->getOffset();
    // A picture 60 wide, trimmed from 100 and offset by 5, starts at 20 + 5 = 25. Flipped in a
    // node 100 wide, it starts at 100 - 25 - 60 = 15.
    float left = (orig.width - w) / 2 + off.x;
    const float bottom = (orig.height - h) / 2 + off.y;
    // Flipping mirrors the picture inside the node's own box.
    if (flipX_) left = contentSize_.width - left - w;
    const float adjBottom = flipY_ ? contentSize_.height - bottom - h : bottom;
    // An upright picture's texel region maps straight onto the quad's corners.
    const float u0 = r.origin.x / tw, v0 = r.origin.y / th;
    // The frame's rect keeps the upright size, so a turned 60 x 40 picture covers 40 x 60 texels.
    const float u1 = (r.origin.x + (frame_->isRotated() ? h : w)) / tw;
    const float v1 = (r.origin.y + (frame_->isRotated() ? w : h)) / th;
    Quad q = makeQuad(toWorld, Rect(left, adjBottom, w, h), u0, v0, u1, v1, displayedColor(parentOpacity));
    if (frame_->isRotated()) {
        // Stored turned 90 degrees clockwise: the picture's w x h occupies h x w
        // texels, and its top-left corner lies at the region's top-right.
        q.uv[0] = {u0, v0};
        q.uv[1] = {u0, v1};
        q.uv[2] = {u1, v1};
        q.uv[3] = {u1, v0};
    }
    // Moving the box above mirrored only its place; swapping the left and right corners mirrors
    // the picture itself. This must follow the turned case, which overwrites all four coordinates.
    if (flipX_) {
        std::swap(q.uv[0], q.uv[1]);
        std::swap(q.uv[2], q.uv[3]);
    }
    // Corners run bottom-left, bottom-right, top-right, top-left, so these pairs exchange bottom
    // and top.
    if (flipY_) {
        std::swap(q.uv[0], q.uv[3]);
        std::swap(q.uv[1], q.uv[2]);
    }
    renderer.drawTexturedQuad(texture->backendHandle(), q);
}

void Sprite::dumpFields(DumpWriter& out) const { out.field("frame", frame_ ? frame_->getName() : std::string()); }

}  // namespace engine
