/*
 * Picks the data folder first, because the record is then loaded from it.
 */
#include "state/PlayerSession.h"

#include "state/Database.h"
#include "state/LevelProgress.h"
#include "state/PlayerFiles.h"

void startPlayerSession() {
    PlayerFiles::getInstance().startSession();
    Database::getInstance().Load();
    finishPaidWin();
}
