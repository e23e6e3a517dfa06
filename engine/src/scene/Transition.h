#pragma once
// A scene change drawn over a duration: both scenes are drawn with a transform
// or a quad effect that depends on the progress 0..1. The Director owns the
// scenes; this class only draws them.
#include <cstdint>
#include <vector>

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Types.h"
#include "scene/PageFoldEffect.h"
#include "scene/PerspectiveEffect.h"
#include "scene/TileClipEffect.h"

namespace engine {

class Scene;

class Transition {
public:
    void start(TransitionKind kind, float duration, Scene* outgoing, Scene* incoming, Size window);
    void clear();
    bool isActive() const { return incoming_ != nullptr; }
    // Adds frame time; true once the duration has passed.
    bool advance(float dt);
    void draw(Renderer& renderer);
    Scene* incoming() const { return incoming_; }
    Scene* outgoing() const { return outgoing_; }
    TransitionKind kind() const { return kind_; }
    float progress() const;

private:
    void drawShade(Renderer& renderer, float alpha);
    // The page scene folded back from the bottom-right corner; `fold` 0 = flat, 1 = gone.
    void drawFoldedPage(Renderer& renderer, Scene* page, float fold);

    TransitionKind kind_ = TransitionKind::None;
    float duration_ = 0, elapsed_ = 0;
    Scene* outgoing_ = nullptr;
    Scene* incoming_ = nullptr;
    Size window_;
    PerspectiveEffect perspective_;
    PageFoldEffect pageFold_;
    TileClipEffect tiles_;
    std::vector<uint32_t> tileOrder_;  // the order in which tiles switch off
};

}  // namespace engine
