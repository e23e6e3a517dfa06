#pragma once
// The Trap game layer: the plain rules on a board where some candies are fake.
// A fake candy looks like any other; stepping on one loses the level at once,
// and so does drawing the path into a dead end. A notice riding beside the boy
// shows how many tiles the head of the path can still go on into.
#include "board/GamingLayer.h"

class GamingTrap : public GamingLayer {
public:
    static GamingTrap* create();

    engine::Label* getNotiLabel() const { return notiLabel; }
    engine::Sprite* getNotiSprite() const { return notiSprite; }

protected:
    GamingTrap();

    // Map code 3 is a fake candy here, not a brick.
    MapEntry makeEntry(int code, bool startTaken, engine::SpriteFrame* floor) override;
    void afterEntryPlaced(const MapEntry& entry) override;
    // The notice follows the boy; a fake candy or a dead end at the head loses at once.
    void beforeWalk(float dt) override;
    // Every step is judged as it is taken, wherever in the frame it comes.
    void afterStep() override;
    // The notice's number and the two Trap losses, for the head of the path.
    void judgeHead();
    void dumpState(engine::DumpWriter& state) const override;

    // The free-neighbour count of the head, drawn on the notice.
    engine::Label* notiLabel = nullptr;
    // The notice: a badge up and to the right of the boy.
    engine::Sprite* notiSprite = nullptr;
};
