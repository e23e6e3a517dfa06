#pragma once
// Where a pixel samples a texture, along one axis: fixed-point texel
// positions clamped to the texel centres, and the samples of a sprite's
// columns worked out once for all the rows of a quad that is upright.
#include <cstdint>
#include <vector>

namespace engine {

// Texel positions in 16.16 fixed point, 64 bits wide so that no quad, however
// far it is flung, overflows along a row.
constexpr int kFractionBits = 16;

// A fixed-point position along one texture axis, clamped to the texel
// centres: the first of the two texels it falls between, the second, and
// the weight (0..256) of the second.
struct AxisSample {
    int first, second;
    uint32_t weight;
};
inline AxisSample sampleAxis(int64_t at, int64_t last, int size) {
    const int64_t clamped = at < 0 ? 0 : (at > last ? last : at);
    const int first = int(clamped >> kFractionBits);
    return {first, first + (first + 1 < size), uint32_t(clamped >> (kFractionBits - 8)) & 0xFF};
}

// The horizontal samples of an upright quad's columns (a sprite neither
// turned nor slanted: u depends on the column alone), shared by its rows that
// start at the same column. They are computed from the row's first column by
// the same steps a pixel-by-pixel walk takes, so every row gets exactly what
// it would have computed itself, without the clamping and shifting per pixel.
class ColumnSamples {
public:
    // Forgets the samples of the quad before (the storage is kept for the next).
    void reset() { samples_.clear(); }
    // Makes sure the columns first..last have their samples for a row whose
    // first column samples at uAtFirst; returns them, first's at [0].
    const AxisSample* cover(int first, int last, int64_t uAtFirst, int64_t dudx, int64_t lastU, int size) {
        if (samples_.empty() || first != first_ || uAtFirst != uAtFirst_) {
            first_ = first;
            uAtFirst_ = uAtFirst;
            nextU_ = uAtFirst;
            samples_.clear();
            weightless_ = true;
        }
        while (first_ + int(samples_.size()) <= last) {
            const AxisSample sample = sampleAxis(nextU_, lastU, size);
            weightless_ = weightless_ && sample.weight == 0;
            samples_.push_back(sample);
            nextU_ += dudx;
        }
        return samples_.data();
    }
    // Every column covered so far falls on a texel centre (to the weights'
    // precision), so a row on a texel row takes its texels as they are.
    bool weightless() const { return weightless_; }

private:
    std::vector<AxisSample> samples_;
    int first_ = 0;
    int64_t uAtFirst_ = 0, nextU_ = 0;
    bool weightless_ = true;
};

}  // namespace engine
