#pragma once
// The Time game layer: the plain rules against a clock. Every tile of the
// board gives a little time; the clock on the top bar counts it down while the
// level is played, and the level is lost when it runs out.
#include "board/GamingLayer.h"

class GamingTime : public GamingLayer {
public:
    static GamingTime* create();

    float getTimeLeft() const { return timeLeft; }
    engine::Label* getTimeLabel() const { return timeLabel; }

protected:
    GamingTime();

    void afterFrameBuilt() override;
    void afterEntryPlaced(const MapEntry& entry) override;
    void beforeWalk(float dt) override;
    bool touchesActive() const override { return getPlayState() == kPlaying; }
    void dumpState(engine::DumpWriter& state) const override;

    // Seconds left on the clock; the board's allowance until the first frame.
    // Undo, Redo and Reset give none back.
    float timeLeft = 0;
    // The clock on the bar above the board: whole seconds left.
    engine::Label* timeLabel = nullptr;
};
