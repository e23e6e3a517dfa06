#pragma once
// What the title screen needs, made ready while the splash plays, a frame's
// share at a time: the sprite sheet (read and decrypted, its texture made,
// then unpacked and uploaded band by band), the title's sounds (checked,
// the sound device opened, loaded) and the font of its "Tap to play". The splash's frames cost little, so a few
// milliseconds of each carry the work that would otherwise stall the change
// to the title for several frames. Whatever is not ready when the title
// comes (a very slow machine) is finished by the title itself, as before.
#include <cstddef>

class OpeningPreload {
public:
    // One frame's share of the work; nothing once everything is ready.
    void step();
    bool isDone() const;

    // The work a frame may carry beside the splash's own drawing.
    static constexpr double kFrameBudgetSeconds = 0.004;

private:
    bool sheetReady_ = false;
    std::size_t nextSound_ = 0;
    bool labelWarm_ = false;
};
