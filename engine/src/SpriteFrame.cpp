/*
 * Builds sprite frames, each a rectangle of a texture plus its packing details; the short create
 * passes on to the full one, which returns null without a texture.
 */
#include <new>

#include "engine/Texture.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rectInPixels) {
    // An unrotated, untrimmed picture: no offset, and the original size is the rectangle's own.
    return create(texture, rectInPixels, false, Vec2(0, 0), rectInPixels.size);
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rectInPixels, bool rotated, Vec2 offset,
                                 Size originalSize) {
    if (!texture) return nullptr;
    auto* f = new (std::nothrow) SpriteFrame();
    if (f) {
        f->texture_ = texture;
        f->rect_ = rectInPixels;
        f->rotated_ = rotated;
        f->offset_ = offset;
        f->originalSize_ = originalSize;
        f->name_ = texture->path();  // a sheet names its frames itself
    }
    return finishCreate(f, f != nullptr);
}

SpriteFrame::~SpriteFrame() = default;

}  // namespace engine
