/*
 * Carries the colour of visible texels into fully transparent neighbours, one texel further per
 * pass, leaving every alpha byte unchanged.
 */
#include "engine/ColourBleed.h"

#include <cstddef>

namespace engine {

void bleedIntoTransparentTexels(uint8_t* rgba, int width, int height, int passes) {
    std::vector<uint8_t> known(static_cast<std::size_t>(width) * height);
    bool anyHidden = false;
    // A texel counts as known once it has a usable colour: at first any with nonzero alpha, later
    // also those filled by a pass.
    for (std::size_t i = 0; i < known.size(); ++i) {
        known[i] = rgba[i * 4 + 3] != 0;
        anyHidden |= !known[i];
    }
    if (!anyHidden) return;
    for (int pass = 0; pass < passes; ++pass) {
        // Newly filled texels go into a copy, so they feed their neighbours only from the next
        // pass and scan order cannot affect the result.
        std::vector<uint8_t> nowKnown = known;
        bool changed = false;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * width + x;
                if (known[i]) continue;
                int r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                        const std::size_t j = static_cast<std::size_t>(ny) * width + nx;
                        if (!known[j]) continue;
                        r += rgba[j * 4];
                        g += rgba[j * 4 + 1];
                        b += rgba[j * 4 + 2];
                        ++n;
                    }
                if (n == 0) continue;
                // The mean rounds down: two known neighbours with red 100 and 201 give 301 / 2 =
                // 150.
                rgba[i * 4] = static_cast<uint8_t>(r / n);
                rgba[i * 4 + 1] = static_cast<uint8_t>(g / n);
                rgba[i * 4 + 2] = static_cast<uint8_t>(b / n);
                nowKnown[i] = 1;
                changed = true;
            }
        known.swap(nowKnown);
        if (!changed) break;
    }
}

}  // namespace engine
