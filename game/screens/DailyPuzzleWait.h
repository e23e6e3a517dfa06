#pragma once
// The overlay while the puzzle of the day is being made: the main menu
// beneath is dimmed and paused and the circle of the waiting overlay turns,
// while each frame gives the maker a few milliseconds of work (the menu has
// usually made most of it already). Once the puzzle is made, its board opens
// as the new page.
#include <cstdint>

#include "screens/WaitingScreen.h"

class DailyPuzzleWait : public WaitingScreen {
public:
    // Starts making the puzzle of `day` (a local day number) over `screen`,
    // which pauses; the overlay joins the running scene under "dailywait".
    static void showOver(engine::Node* screen, int64_t day);

    void Update(float dt) override;

    std::string typeName() const override { return "DailyPuzzleWait"; }
    void dumpFields(engine::DumpWriter& out) const override;
    ~DailyPuzzleWait() override;

protected:
    DailyPuzzleWait() = default;
    bool initFor(int64_t day);
    // The made puzzle as the board plays it, opened as the new page.
    void openMadePuzzle();

    // The puzzle is made by the maker the menu has been working on
    // (DailyPuzzleAhead), so what the menu did is not done again.
    int64_t day = 0;
    int steps = 0;
    bool opened = false;
};
