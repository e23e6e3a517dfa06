#pragma once
// A scene change drawn over a duration: both scenes are drawn with a transform
// or a quad effect that depends on the progress 0..1. The Director owns the
// scenes; this class only draws them.
#include <cstdint>
#include <vector>

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Types.h"

namespace engine {

class Scene;

// Turns a scene about a vertical axis in space and projects it back with
// perspective (flip, page turn). Quads are cut into strips so the picture
// bends smoothly even where the backend maps textures affinely.
class PerspectiveEffect : public QuadEffect {
public:
    // angle in radians; positive turns the part right of the axis away from the viewer.
    // A turned surface catches less light: colours darken towards edge-on.
    void set(float axisX, float centreY, float angle, float eyeDistance);
    void drawQuad(Backend& backend, uint32_t textureHandle, const Quad& quad) override;

private:
    Vec2 project(Vec2 p) const;
    float axisX_ = 0, centreY_ = 0, cos_ = 1, sin_ = 0, eye_ = 1000, light_ = 1;
};

// Draws only the parts of quads that fall on tiles still switched on.
class TileClipEffect : public QuadEffect {
public:
    void setGrid(int columns, int rows, Size window);
    std::vector<uint8_t>& tilesOn() { return on_; }
    void drawQuad(Backend& backend, uint32_t textureHandle, const Quad& quad) override;

private:
    int columns_ = 1, rows_ = 1;
    float tileW_ = 1, tileH_ = 1;
    std::vector<uint8_t> on_;
};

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

    TransitionKind kind_ = TransitionKind::None;
    float duration_ = 0, elapsed_ = 0;
    Scene* outgoing_ = nullptr;
    Scene* incoming_ = nullptr;
    Size window_;
    PerspectiveEffect perspective_;
    TileClipEffect tiles_;
    std::vector<uint32_t> tileOrder_;  // the order in which tiles switch off
};

}  // namespace engine
