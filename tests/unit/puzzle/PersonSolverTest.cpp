// The person-like solver and the difficulty measure held against plain
// exhaustive search on small boards: the deductions may only ever rule out
// steps that cannot win, in every mode and at every grade, and a path drawn so
// far is completed exactly when some winning path begins with it.
#include <gtest/gtest.h>

#include <random>

#include "rules/LevelMap.h"
#include "puzzle/Difficulty.h"
#include "puzzle/FrontierCounter.h"
#include "puzzle/PathCompletion.h"
#include "puzzle/PersonSolver.h"

namespace {

LevelGrid gridOf(const std::string& text) {
    LevelGrid grid = LevelGrid::fromRows(readLevelMap(text));
    EXPECT_TRUE(grid.valid()) << grid.problem();
    return grid;
}

bool nextTo(GridPos a, GridPos b) { return std::abs(a.row - b.row) + std::abs(a.col - b.col) == 1; }

// Every winning path that begins with `path`, by trying every step.
void naiveWins(const LevelGrid& grid, std::vector<GridPos>& path, std::vector<std::vector<GridPos>>& wins) {
    const GridPos at = path.back();
    if (at == grid.finish()) {
        if (static_cast<int>(path.size()) == grid.tileCount()) wins.push_back(path);
        return;
    }
    for (GridPos next : {GridPos{at.row - 1, at.col}, GridPos{at.row + 1, at.col}, GridPos{at.row, at.col - 1},
                         GridPos{at.row, at.col + 1}}) {
        if (!grid.walkable(next) || std::find(path.begin(), path.end(), next) != path.end()) continue;
        path.push_back(next);
        naiveWins(grid, path, wins);
        path.pop_back();
    }
}

long long naiveCount(const LevelGrid& grid, std::vector<GridPos> path) {
    std::vector<std::vector<GridPos>> wins;
    naiveWins(grid, path, wins);
    return static_cast<long long>(wins.size());
}

// The wins the person-like solver reaches by following every way it leaves open.
long long personCount(PersonSolver& solver, int grade) {
    if (solver.over()) return solver.won() ? 1 : 0;
    long long total = 0;
    for (GridPos next : solver.ways(grade)) {
        solver.step(next);
        total += personCount(solver, grade);
        solver.undo();
    }
    return total;
}

// Random small boards with a solution: random bricks, random ends.
std::vector<LevelGrid> smallBoards(int count, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<LevelGrid> boards;
    while (static_cast<int>(boards.size()) < count) {
        const int rows = 3 + static_cast<int>(random() % 3);
        const int cols = 3 + static_cast<int>(random() % 3);
        LevelGrid grid(rows, cols);
        const int bricks = static_cast<int>(random() % 5);
        for (int i = 0; i < bricks; ++i) {
            grid.setCode({static_cast<int>(random() % rows), static_cast<int>(random() % cols)}, TileBlocked);
        }
        const GridPos a{static_cast<int>(random() % rows), static_cast<int>(random() % cols)};
        const GridPos b{static_cast<int>(random() % rows), static_cast<int>(random() % cols)};
        if (a == b) continue;
        grid.setEnds(a, b);
        if (naiveCount(grid, {grid.start()}) > 0) boards.push_back(grid);
    }
    return boards;
}

}  // namespace

TEST(PersonSolver, NeverRulesOutAWinningStepInAnyModeAtAnyGrade) {
    for (const LevelGrid& grid : smallBoards(150, 7)) {
        const long long wins = naiveCount(grid, {grid.start()});
        for (PuzzleMode mode : {PuzzleMode::Arcade, PuzzleMode::Dark, PuzzleMode::Trap}) {
            PersonSolver solver(grid, mode);
            for (int grade = followHeadGrade; grade <= lookAheadGrade; ++grade) {
                const long long found = personCount(solver, grade);
                // A Trap player takes a candy the path has not come near for
                // real, which a fake there can turn against them; they never
                // win where the board allows no win, though.
                if (mode == PuzzleMode::Trap && grid.blockedCount() > 0) {
                    ASSERT_LE(found, wins) << "grade " << grade << "\n" << grid.toText();
                } else {
                    ASSERT_EQ(found, wins) << "mode " << static_cast<int>(mode) << ", grade " << grade << "\n"
                                           << grid.toText();
                }
            }
        }
    }
}

TEST(PersonSolver, GradesFollowTheDeductionsABoardNeeds) {
    struct Case { const char* name; const char* map; int grade; };
    const Case cases[] = {
        // One way at every step.
        {"a corridor", "1\t0\t0\n3\t3\t0\n1\t0\t0", followHeadGrade},
        // The start has two ways; the corner above the finish can only be
        // passed through from the start's right, so it must be taken first.
        {"a corner that needs the head", "1\t0\t0\n0\t0\t0\n3\t3\t1", forcedTilesGrade},
    };
    for (const Case& c : cases) {
        const LevelGrid grid = gridOf(c.map);
        ASSERT_EQ(countWinningPaths(grid, 10), 1u) << c.name;
        EXPECT_EQ(measureDifficulty(grid, PuzzleMode::Arcade, findWinningPath(grid)).grade, c.grade) << c.name;
    }
    // A board with two ways through cannot be settled without a guess.
    EXPECT_EQ(measureDifficulty(gridOf("1\t0\t0\n0\t0\t0\n0\t0\t1"), PuzzleMode::Arcade, {}).grade, guessGrade);
}

TEST(PersonSolver, MoreChoicesMeanMoreGuessesAndACorridorNone) {
    const LevelGrid corridor = gridOf("1\t0\t0\t0\t1");
    EXPECT_EQ(measureDifficulty(corridor, PuzzleMode::Arcade, findWinningPath(corridor)).guesses, 0);
    const LevelGrid open = gridOf("1\t0\t0\t0\n0\t0\t0\t0\n0\t0\t0\t0\n3\t0\t0\t1");
    const Difficulty measured = measureDifficulty(open, PuzzleMode::Arcade, findWinningPath(open));
    EXPECT_GT(measured.guesses, 0);
    // Time gives 0.4 s a tile to share among the choices.
    EXPECT_DOUBLE_EQ(measured.secondsPerDecision, 0.4 * open.tileCount() / static_cast<double>(measured.guesses));
}

TEST(PersonSolver, InTheDarkTilesNeverInSightChangeNothing) {
    // The same board with a brick far from the start and without it: until the
    // path comes near it, the player cannot tell the two apart.
    const LevelGrid plain = gridOf("1\t0\t0\t0\t0\n0\t0\t0\t0\t0\n0\t0\t0\t0\t0\n0\t0\t0\t0\t1");
    LevelGrid bricked = plain;
    bricked.setCode({2, 3}, TileBlocked);
    for (int grade = followHeadGrade; grade <= lookAheadGrade; ++grade) {
        PersonSolver a(plain, PuzzleMode::Dark);
        PersonSolver b(bricked, PuzzleMode::Dark);
        EXPECT_EQ(a.ways(grade), b.ways(grade)) << "grade " << grade;
        a.step({0, 1});
        b.step({0, 1});
        EXPECT_EQ(a.ways(grade), b.ways(grade)) << "grade " << grade;
    }
}

TEST(PersonSolver, TrapFakesAreKnownOnlyWhenTheNoticeSettlesThem) {
    // From the start (top left) the notice shows 1: of its two neighbours only
    // one is real, but nothing tells which, and either could win. Below the
    // start is the fake.
    const LevelGrid unsettled = gridOf("1\t0\n3\t0\n1\t0");
    PersonSolver guess(unsettled, PuzzleMode::Trap);
    EXPECT_FALSE(guess.knownBlocked({1, 0}));
    EXPECT_EQ(guess.ways(lookAheadGrade).size(), 2u);
    EXPECT_EQ(measureDifficulty(unsettled, PuzzleMode::Trap, findWinningPath(unsettled)).unsettledChoices, 1);

    // Here the notice at the start shows 1 of two again, but the tile below the
    // start could only lead into the girl too early: the board settles it, so
    // the choice is fair although the fake is not marked.
    const LevelGrid settled = gridOf("1\t0\t0\n3\t1\t0");
    PersonSolver sure(settled, PuzzleMode::Trap);
    EXPECT_FALSE(sure.knownBlocked({1, 0}));
    EXPECT_EQ(sure.ways(followHeadGrade).size(), 2u);
    EXPECT_EQ(sure.ways(lookAheadGrade), (std::vector<GridPos>{{0, 1}}));
    EXPECT_EQ(measureDifficulty(settled, PuzzleMode::Trap, findWinningPath(settled)).unsettledChoices, 0);

    // Once the path has left the start, a tile with a single way in and out
    // cannot be a real candy: the player knows the fake.
    const LevelGrid corner = gridOf("1\t3\n0\t1");
    PersonSolver later(corner, PuzzleMode::Trap);
    EXPECT_FALSE(later.knownBlocked({0, 1}));
    later.step({1, 0});
    EXPECT_TRUE(later.knownBlocked({0, 1}));
}

TEST(PathCompletion, CompletesExactlyThePathsThatCanStillWin) {
    for (const LevelGrid& grid : smallBoards(80, 11)) {
        // Every path from the start, up to a few steps long, winning or not.
        std::vector<std::vector<GridPos>> prefixes{{grid.start()}};
        for (size_t i = 0; i < prefixes.size() && prefixes.size() < 60; ++i) {
            const GridPos at = prefixes[i].back();
            if (at == grid.finish()) continue;
            for (GridPos next : {GridPos{at.row - 1, at.col}, GridPos{at.row + 1, at.col}, GridPos{at.row, at.col - 1},
                                 GridPos{at.row, at.col + 1}}) {
                if (!grid.walkable(next) || std::find(prefixes[i].begin(), prefixes[i].end(), next) != prefixes[i].end()) {
                    continue;
                }
                std::vector<GridPos> longer = prefixes[i];
                longer.push_back(next);
                prefixes.push_back(longer);
            }
        }
        for (const std::vector<GridPos>& drawn : prefixes) {
            const std::vector<GridPos> whole = completePath(grid, drawn);
            ASSERT_EQ(!whole.empty(), naiveCount(grid, drawn) > 0) << grid.toText();
            if (whole.empty()) continue;
            ASSERT_EQ(static_cast<int>(whole.size()), grid.tileCount());
            EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), whole.begin()));
            EXPECT_EQ(whole.back(), grid.finish());
            for (size_t k = 1; k < whole.size(); ++k) EXPECT_TRUE(nextTo(whole[k - 1], whole[k]));
        }
    }
    EXPECT_TRUE(completePath(gridOf("1\t0\t1"), {{0, 1}}).empty()) << "a path must begin on the start";
}
