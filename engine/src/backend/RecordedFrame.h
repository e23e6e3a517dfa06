#pragma once
// A frame as the rasteriser was asked to draw it: the colour it was cleared
// to and every quad after it, each with the content version of its texture.
// Two frames that begin with the same draws begin with the same pixels, so
// the rasteriser keeps the pixels of the part that stays the same from frame
// to frame (a screen's background, a board at rest) and draws only the rest.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "backend/Backend.h"

namespace engine {

struct RecordedDraw {
    uint32_t texture;    // the handle drawn with (0: a plain colour)
    uint64_t content;    // the version of the texture's pixels (0: a plain colour)
    Quad quad;
    BlendMode blend;

    // Same texture content, same corners, texture positions and colour to the
    // bit (a quad moved by a hair draws other pixels), same blend.
    bool operator==(const RecordedDraw& other) const {
        return content == other.content && blend == other.blend &&
               std::memcmp(&quad, &other.quad, sizeof quad) == 0;
    }
};
// Compared byte by byte above: the corners and texture positions are floats
// and the colour four bytes, with no padding between them.
static_assert(sizeof(Quad) == 16 * sizeof(float) + sizeof(Color));

struct RecordedFrame {
    Color clear;
    std::vector<RecordedDraw> draws;
};

// How many draws two frames begin with in common; none when they are cleared
// to different colours (then not even the cleared pixels are the same).
inline std::size_t drawsInCommon(const RecordedFrame& a, const RecordedFrame& b) {
    if (!(a.clear == b.clear)) return 0;
    const std::size_t most = std::min(a.draws.size(), b.draws.size());
    std::size_t n = 0;
    while (n < most && a.draws[n] == b.draws[n]) ++n;
    return n;
}

// The frame begins with every draw of `prefix`, cleared to the same colour.
inline bool beginsWith(const RecordedFrame& frame, const RecordedFrame& prefix) {
    return frame.clear == prefix.clear && prefix.draws.size() <= frame.draws.size() &&
           std::equal(prefix.draws.begin(), prefix.draws.end(), frame.draws.begin());
}

}  // namespace engine
