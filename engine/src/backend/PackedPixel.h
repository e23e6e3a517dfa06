#pragma once
// Arithmetic on packed premultiplied RGBA pixels: one 32-bit word per pixel,
// red in the low byte and alpha in the high byte, so the bytes in memory read
// R, G, B, A on a little-endian machine (and the word is what the arithmetic
// sees either way). Red and blue, and green and alpha, are worked on in pairs:
// each pair sits in one word as two 16-bit lanes (0x00BB00RR), so one multiply
// handles two channels and no lane ever carries into the next.
#include <cstdint>

namespace engine::pixel {

constexpr uint32_t kPairMask = 0x00FF00FFu;
constexpr uint32_t kPairHalf = 0x00800080u;  // +0.5 in both lanes, for rounding

constexpr uint32_t pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | g << 8 | b << 16 | a << 24; }
constexpr uint32_t alphaOf(uint32_t p) { return p >> 24; }

// round(c * a / 255) for 0 <= c, a <= 255, exactly.
constexpr uint32_t mulDiv255(uint32_t c, uint32_t a) {
    const uint32_t t = c * a + 128;
    return (t + (t >> 8)) >> 8;
}

// A straight-alpha texel made premultiplied, each colour rounded to nearest.
constexpr uint32_t premultiply(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return pack(mulDiv255(r, a), mulDiv255(g, a), mulDiv255(b, a), a);
}

// Both lanes of a pair times f / 255, rounded to nearest (exact: the lanes
// hold at most 255 * 255 + 128, below 65536).
constexpr uint32_t scalePair(uint32_t pair, uint32_t f) {
    uint32_t t = pair * f + kPairHalf;
    t += (t >> 8) & kPairMask;
    return (t >> 8) & kPairMask;
}

// Every channel times f / 255: how "source over" keeps what lies below.
constexpr uint32_t scale(uint32_t p, uint32_t f) {
    return scalePair(p & kPairMask, f) | scalePair((p >> 8) & kPairMask, f) << 8;
}

// a + (b - a) * w / 256 in every channel, rounded, for a weight of 0..256.
constexpr uint32_t lerp(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t keep = 256 - w;
    const uint32_t rb = (((a & kPairMask) * keep + (b & kPairMask) * w + kPairHalf) >> 8) & kPairMask;
    const uint32_t ga = (((a >> 8) & kPairMask) * keep + ((b >> 8) & kPairMask) * w + kPairHalf) & ~kPairMask;
    return rb | ga;
}

// The texel between four neighbours (top-left, top-right, bottom-left,
// bottom-right) at weights wx, wy of 0..256 towards the right and the bottom.
// Fully transparent neighbourhoods and flat colour skip the arithmetic.
inline uint32_t bilinear(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint32_t wx, uint32_t wy) {
    if (p00 == p10 && p00 == p01 && p00 == p11) return p00;
    return lerp(lerp(p00, p10, wx), lerp(p01, p11, wx), wy);
}

// A quad's colour as factors of 0..255 on a premultiplied texel: the colour
// premultiplied by the opacity, and the opacity itself for alpha.
struct Tint {
    uint32_t r = 255, g = 255, b = 255, a = 255;
    bool isIdentity() const { return r == 255 && g == 255 && b == 255 && a == 255; }
    uint32_t apply(uint32_t p) const {
        return pack(mulDiv255(p & 0xFF, r), mulDiv255((p >> 8) & 0xFF, g), mulDiv255((p >> 16) & 0xFF, b),
                    mulDiv255(p >> 24, a));
    }
    // The plain colour of an untextured quad.
    uint32_t colour() const { return pack(r, g, b, a); }
};

// Premultiplied "source over". The source's colours never exceed its alpha,
// so the sum stays within a byte.
inline uint32_t blendOver(uint32_t dst, uint32_t src) {
    const uint32_t a = alphaOf(src);
    if (a == 255) return src;
    return src + scale(dst, 255 - a);
}

// Light added to what lies below (fire, sparks), each colour saturating at
// full; coverage combines as in "source over".
inline uint32_t blendAdd(uint32_t dst, uint32_t src) {
    auto add = [](uint32_t x, uint32_t y) { return x + y > 255 ? 255u : x + y; };
    const uint32_t a = alphaOf(src);
    return pack(add(dst & 0xFF, src & 0xFF), add((dst >> 8) & 0xFF, (src >> 8) & 0xFF),
                add((dst >> 16) & 0xFF, (src >> 16) & 0xFF), a + mulDiv255(alphaOf(dst), 255 - a));
}

}  // namespace engine::pixel
