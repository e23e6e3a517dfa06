#pragma once
// Makes new levels: bricks (or fake candies) scattered at random, then a start
// and a finish chosen so that the board has a solution, or exactly one.
// The same seed always gives the same level, on every machine.
#include <cstdint>
#include <optional>

#include "puzzle/LevelGrid.h"
#include "puzzle/PuzzleMode.h"
#include "puzzle/PuzzleRandom.h"

struct GenerateRequest {
    PuzzleMode mode = PuzzleMode::Arcade;
    int rows = 5;
    int cols = 5;
    int blocked = 0;      // bricks, or fake candies in Trap levels
    bool unique = false;  // exactly one solution
    int attempts = 400;   // brick layouts tried before giving up
    // Trap: the fewest real neighbours a fake candy may have. A fake with one
    // is settled by the board (a real candy needs a way in and a way out).
    int minFakeNeighbours = 2;
    // Ends anywhere the colours allow, rather than where the fewest ways
    // meet: fewer boards come out unique, but they look less alike.
    bool spreadEnds = false;
    // Trap, with `unique`: once a level is found, up to this many tries of
    // moving one fake candy, or the boy or the girl, to another tile of its
    // colour. A try is kept when the board stays unique, every fake still
    // has its real neighbours, and no more choices are left unsettled (a
    // fake that neither the notices nor the board give away); the tries stop
    // once every fake is settled. This puts the fakes where a careful player
    // can read them, which random fakes on a large board seldom are. 0 keeps
    // the level as first found.
    int settleMoves = 0;
};

class LevelGenerator {
public:
    explicit LevelGenerator(uint64_t seed) : random_(seed) {}

    // A level as asked, or nothing when no layout within the attempts worked.
    std::optional<LevelGrid> generate(const GenerateRequest& request);

    // One layout of the bricks (or fakes) as asked, with no ends yet: the
    // colours of a chessboard balanced, the tiles joined, Trap's fakes next to
    // enough real candies. Nothing when this draw does not give one.
    std::optional<LevelGrid> scatterBlocked(const GenerateRequest& request);

private:
    template <class T>
    void shuffle(std::vector<T>& items) { random_.shuffle(items); }

    std::optional<LevelGrid> placeEnds(LevelGrid grid, const GenerateRequest& request);
    LevelGrid settleFakes(LevelGrid level, const GenerateRequest& request);

    PuzzleRandom random_;
};
