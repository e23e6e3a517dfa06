/*
 * Picks the layer class by mode id; the board stays unbuilt until MapInit or DailyInit.
 */
#include "board/GameModeLayers.h"

#include "board/GamingArcade.h"
#include "board/GamingDark.h"
#include "board/GamingTime.h"
#include "board/GamingTrap.h"

GamingLayer* createGameLayer(const GameMode& mode) {
    switch (mode.id) {
        case ModeId::Arcade: return GamingArcade::create();
        case ModeId::Time: return GamingTime::create();
        case ModeId::Dark: return GamingDark::create();
        case ModeId::Trap: return GamingTrap::create();
    }
    // An id outside the four cases yields null.
    return nullptr;
}
