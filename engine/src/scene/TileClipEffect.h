#pragma once
// Draws only the parts of a scene's quads that fall on tiles still switched
// on: the window is a grid of tiles, and each quad is clipped to every lit
// tile it touches.
#include <cstdint>
#include <vector>

#include "engine/Renderer.h"

namespace engine {

class TileClipEffect : public QuadEffect {
public:
    void setGrid(int columns, int rows, Size window);
    std::vector<uint8_t>& tilesOn() { return on_; }  // row-major, bottom row first
    void drawQuad(Backend& backend, uint32_t textureHandle, const Quad& quad) override;

private:
    int columns_ = 1, rows_ = 1;
    float tileW_ = 1, tileH_ = 1;
    std::vector<uint8_t> on_;
};

}  // namespace engine
