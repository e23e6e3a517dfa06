#pragma once
// Makes new levels: bricks (or fake candies) scattered at random, then a start
// and a finish chosen so that the board has a solution, or exactly one.
// The same seed always gives the same level, on every machine.
#include <cstdint>
#include <optional>
#include <random>

#include "LevelGrid.h"
#include "LevelMode.h"

struct GenerateRequest {
    LevelMode mode = LevelMode::Arcade;
    int rows = 5;
    int cols = 5;
    int blocked = 0;      // bricks, or fake candies in Trap levels
    bool unique = false;  // exactly one solution
    int attempts = 400;   // brick layouts tried before giving up
};

class LevelGenerator {
public:
    explicit LevelGenerator(uint64_t seed) : random_(seed) {}

    // A level as asked, or nothing when no layout within the attempts worked.
    std::optional<LevelGrid> generate(const GenerateRequest& request);

private:
    // Uniform enough for level making, and unlike the standard distributions
    // the same on every standard library.
    int below(int bound) { return static_cast<int>(random_() % static_cast<uint64_t>(bound)); }
    template <class T>
    void shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[static_cast<size_t>(below(static_cast<int>(i)))]);
    }

    std::optional<LevelGrid> scatterBlocked(const GenerateRequest& request);
    std::optional<LevelGrid> placeEnds(LevelGrid grid, bool unique);

    std::mt19937_64 random_;
};
