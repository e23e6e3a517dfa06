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

// A float's bits (std::bit_cast is missing from the web build's library).
inline uint32_t floatBits(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// Two points alike to the bit: a corner moved by a hair draws other pixels.
inline bool sameBits(Vec2 a, Vec2 b) { return floatBits(a.x) == floatBits(b.x) && floatBits(a.y) == floatBits(b.y); }

struct RecordedDraw {
    uint32_t texture;    // the handle drawn with (0: a plain colour)
    uint64_t content;    // the version of the texture's pixels (0: a plain colour)
    Quad quad;
    BlendMode blend;

    // Same texture content, same corners, texture positions and colour, same blend.
    bool operator==(const RecordedDraw& other) const {
        if (content != other.content || blend != other.blend || !(quad.color == other.quad.color)) return false;
        for (int i = 0; i < 4; ++i)
            if (!sameBits(quad.corners[i], other.quad.corners[i]) || !sameBits(quad.uv[i], other.quad.uv[i]))
                return false;
        return true;
    }
};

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
