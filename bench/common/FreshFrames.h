#pragma once
// The software rasteriser keeps the pixels of the draws a frame shares with
// the frame before and starts the next from them, so a benchmark drawing one
// frame over and over would measure a copy. Clearing every other frame to a
// colour one step of red away means no frame shares anything with the last:
// all of it is drawn each time, as a peer draws it.
#include <cstdint>

#include "engine/Types.h"

namespace benchframes {

inline engine::Color otherClearEachFrame(engine::Color clear, bool& odd) {
    odd = !odd;
    if (odd) clear.r = clear.r == 255 ? 254 : uint8_t(clear.r + 1);
    return clear;
}

}  // namespace benchframes
