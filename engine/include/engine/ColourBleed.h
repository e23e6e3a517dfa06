#pragma once
// Gives fully transparent texels the colour of their visible neighbours
// (alpha stays 0). A renderer that blends straight alpha mixes a visible edge
// texel with its invisible neighbour when it scales smoothly; with that
// neighbour black, as drawing programs save it, every picture would get a
// dark rim. The sheet packer does this once at build time; the window does it
// at upload only for pictures made at run time (text) and single textures.
#include <cstdint>
#include <vector>

namespace engine {

// Each pass reaches one texel further from the visible ones; stops early
// when a pass changes nothing.
void bleedIntoTransparentTexels(uint8_t* rgba, int width, int height, int passes);

}  // namespace engine
