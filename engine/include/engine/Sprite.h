#pragma once
#include <string>

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

// A picture: a sprite frame or a whole texture. Centre anchor by default;
// content size is the frame's original size.
class Sprite : public Node {
public:
    static Sprite* create();                               // empty, draws nothing
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);  // null when missing
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rectInPixels);
    static Sprite* create(const std::string& texturePath);  // through the texture cache

    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame_; }
    Texture* getTexture() const;

    void draw(Renderer& renderer, const Affine& toWorld, uint8_t parentOpacity) override;
    std::string typeName() const override { return "Sprite"; }
    void dumpFields(DumpWriter& out) const override;  // "frame": the frame's name
    ~Sprite() override;

protected:
    Sprite();
    bool initWithSpriteFrame(SpriteFrame* frame);

private:
    RefPtr<SpriteFrame> frame_;
};

}  // namespace engine
