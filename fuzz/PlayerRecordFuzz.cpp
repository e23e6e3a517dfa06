// The player record as the game finds it: loaded (and mended when damaged),
// given a frame's update and a win's payout, written, and loaded again, which
// must give back exactly what the game held. Whatever the file said, lives,
// volumes and stars stay within their sane ranges.
#include <cstdlib>

#include "FuzzSupport.h"
#include "state/Database.h"

namespace {

void expectSane(const Database& db) {
    const bool sane = db.getLife() >= 0 && db.getLife() <= 5 && db.getMusicVol() >= 0 && db.getMusicVol() <= 100 &&
                      db.getSoundFXVol() >= 0 && db.getSoundFXVol() <= 100 && db.getMoneyReal() >= 0 &&
                      db.getMoneyActive() >= 0 && db.getMoney() <= Database::kMostStars && db.getPlayCount() >= 0;
    if (!sane) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::scratchFolder();
    fuzz::putFile("database.txt", fuzz::bytesOf(data, size));
    Database& db = Database::getInstance();
    db.Load();
    expectSane(db);
    db.Update();
    db.getLifeString();
    db.getTimeLeftToAddLife();
    db.setMoneyReal(db.getMoneyReal() + 3);
    db.setPlayCount(db.getPlayCount() + 1);
    expectSane(db);
    db.Write();
    const std::string held = db.dumpJson();
    db.Load();
    if (db.dumpJson() != held) std::abort();
    return 0;
}
