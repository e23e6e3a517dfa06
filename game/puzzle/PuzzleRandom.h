#pragma once
// The puzzle's own random numbers: a 64-bit mixing generator and a bounded
// draw made of integer arithmetic only. The standard distributions may give
// other numbers on another standard library, and a seed must make the same
// level everywhere (the desktop, the page, a phone).
#include <cstdint>
#include <utility>
#include <vector>

class PuzzleRandom {
public:
    explicit PuzzleRandom(uint64_t seed) : state_(seed) {}

    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // A number from 0 to bound - 1; bound must be at least 1. Draws that would
    // favour the low numbers are thrown away, so every number is as likely.
    int below(int bound) {
        const uint64_t range = static_cast<uint64_t>(bound);
        const uint64_t limit = UINT64_MAX - UINT64_MAX % range;
        uint64_t draw = next();
        while (draw >= limit) draw = next();
        return static_cast<int>(draw % range);
    }

    template <class T>
    void shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) {
            std::swap(items[i - 1], items[static_cast<size_t>(below(static_cast<int>(i)))]);
        }
    }

private:
    uint64_t state_;
};
