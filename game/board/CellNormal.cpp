/*
 * Dumps the base tile's state first, then the trapped flag.
 */
#include "board/CellNormal.h"

#include "engine/EventLog.h"

void CellNormal::dumpState(engine::DumpWriter& state) const {
    Cell::dumpState(state);
    state.field("trapped", trapped);
}
