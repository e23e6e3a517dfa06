#pragma once
// The puzzle of the day: one board per calendar date, the same for every
// player, made from the date alone. The weekday sets the mode and the size
// (growing from Monday to Sunday) and the grade the board must have; every
// board has exactly one solution, and a Trap board's fakes are settled by the
// notices and the board before the player must choose.
//
// Making one takes many candidates, so the maker works in short steps that a
// frame can afford; however the steps are spread, the board depends on the
// date only. The work is bounded: after a fixed number of candidates the
// day's plan gives way to a smaller fallback, and after that to the best
// board seen, so every date has a board.
#include <optional>
#include <vector>

#include "puzzle/CalendarDate.h"
#include "puzzle/Difficulty.h"
#include "puzzle/LevelGenerator.h"
#include "puzzle/LevelGrid.h"
#include "puzzle/PuzzleMode.h"

// What a weekday's board is made of.
struct DailyPlan {
    PuzzleMode mode = PuzzleMode::Arcade;
    int rows = 4;
    int cols = 5;
    int fewestBlocked = 1;  // bricks, or fake candies in Trap
    int mostBlocked = 3;
    int lowestGrade = forcedTilesGrade;  // measureDifficulty's grade
    int highestGrade = guessGrade;
    // Trap: steps of the winning path at which a fake is still unsettled.
    int mostUnsettled = 0;
    // measureDifficulty's guesses, no more than the hardest shipped levels
    // of about the size ask for; a board whose count hits the cap is out.
    long long mostGuesses = guessCap;
};

// The plan of a weekday (0 = Monday ... 6 = Sunday), and the smaller one
// that stands in when the day's plan finds no board within its candidates.
DailyPlan dailyPlan(int weekday);
DailyPlan dailyFallbackPlan(int weekday);

// The last resort of a date on which no unique board turned up at all: a
// single way through, rows joined at alternate ends (at least 2 x 2).
LevelGrid corridorBoard(int rows, int cols);

// Which plan a daily board came from.
enum class DailySource {
    DayPlan,     // the weekday's own plan
    Fallback,    // the smaller fallback plan
    BestSeen,    // the first unique (and fair) board of either plan, of another grade or more guesses
    Corridor,    // no unique board at all: a single winding corridor
};

struct DailyPuzzle {
    CalendarDate date;
    PuzzleMode mode = PuzzleMode::Arcade;
    LevelGrid grid{1, 1};
    std::vector<GridPos> solution;  // the only winning path, start first
    int grade = guessGrade;         // as measureDifficulty grades it
    DailySource source = DailySource::DayPlan;
};

class DailyPuzzleMaker {
public:
    // The date must be valid.
    explicit DailyPuzzleMaker(CalendarDate date);

    // One short piece of work; true once the puzzle is made.
    bool step();
    bool done() const { return puzzle_.has_value(); }
    // Only when done().
    const DailyPuzzle& puzzle() const { return *puzzle_; }

private:
    enum class Stage { Layout, Ends, Fairness, Grade, Guesses };

    void startPlan(int index);
    void nextLayout();
    void tryEnds();
    void checkFairness();
    void checkGrade();
    void checkGuesses();
    void keepInReserve();
    void reject();
    void accept(const LevelGrid& grid, int grade, DailySource source);
    void finishWithoutPlan();

    CalendarDate date_;
    int weekday_ = 0;
    int planIndex_ = 0;
    DailyPlan plan_;
    uint64_t planSeed_ = 0;
    Stage stage_ = Stage::Layout;
    int layoutsTried_ = 0;

    std::optional<LevelGrid> layout_;
    std::vector<std::pair<GridPos, GridPos>> ends_;  // pairs of ends still to try on the layout
    size_t nextEnds_ = 0;

    std::optional<LevelGrid> candidate_;
    std::vector<GridPos> solution_;
    std::optional<UnsettledChoiceWalk> fairness_;
    std::optional<GradeWalk> grade_;
    std::optional<GuessWalk> guesses_;

    std::optional<DailyPuzzle> bestSeen_;
    std::optional<DailyPuzzle> puzzle_;
};

// Steps a maker until it is done (tests, the level tool, benchmarks).
DailyPuzzle makeDailyPuzzle(CalendarDate date);
