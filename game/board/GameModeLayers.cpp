// The maker of each mode's game layer, kept apart from the mode table so that
// the table stays plain data the level tools link without the board.
#include "board/GameModes.h"
#include "board/GamingArcade.h"
#include "board/GamingDark.h"
#include "board/GamingTime.h"
#include "board/GamingTrap.h"

GamingLayer* GameMode::create() const {
    switch (id) {
        case ModeId::Arcade: return GamingArcade::create();
        case ModeId::Time: return GamingTime::create();
        case ModeId::Dark: return GamingDark::create();
        case ModeId::Trap: return GamingTrap::create();
    }
    return nullptr;
}
