#pragma once
// What the title screen and the screens after it need, made ready a frame's
// share at a time while the splash plays and then while the title waits for a
// tap: the title's sprite sheet, the title's sounds, then the big sheet of
// every other picture (each sheet read and decrypted, its texture made, then
// unpacked and uploaded band by band). The splash's and the title's frames
// cost little, so a few milliseconds of each carry the work that would
// otherwise stall the change to the next screen for several frames. On a page
// each sheet waits until its part of the assets has arrived. Whatever is not
// ready when a screen needs it (a very slow machine) is finished by that
// screen itself, as before.
#include <cstddef>

class OpeningPreload {
public:
    // One frame's share of the work; nothing once everything is ready.
    void step();
    // The title's sheet and sounds are ready: the title may open at once.
    bool isTitleReady() const;
    // Every sheet and sound is ready: the screens after the title open at once.
    bool isDone() const;
    // The big sheet is still on its way, or part way through its preload:
    // a screen after the title opened now would wait for it, or show gaps.
    bool isMainSheetPending() const;

    // The work a frame may carry beside the screen's own drawing.
    static constexpr double kFrameBudgetSeconds = 0.004;

private:
    bool titleSheetReady_ = false;
    std::size_t nextSound_ = 0;
    bool mainSheetStarted_ = false;
    bool mainSheetReady_ = false;
};
