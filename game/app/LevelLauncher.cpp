#include "app/LevelLauncher.h"

#include <cstdio>

#include "app/ScreenFlow.h"
#include "board/GameModes.h"
#include "board/GamingLayer.h"
#include "board/GuideArcade.h"
#include "engine/Runner.h"
#include "engine/Utils.h"
#include "state/Database.h"

namespace {

void showAtLaunch(engine::Node* layer, const char* childName) {
    // The loading screen, which this skips, is where the music starts: start it
    // (or keep it and the effects silent) as the player's record says.
    Database& record = Database::getInstance();
    record.setMusic(record.getMusic());
    showPage(layer, childName);
}

}  // namespace

int openLevelAtLaunch(const std::string& mode, int level) {
    const GameMode* found = findModeByKey(mode);
    if (!found || !found->create) {
        std::fprintf(stderr, "cannot open %s:%d: the %s mode cannot be played yet\n", mode.c_str(), level,
                     mode.c_str());
        return engine::kRunBadInput;
    }
    GamingLayer* game = found->create();
    if (!game || !game->MapInit(level)) {
        std::fprintf(stderr, "cannot open %s:%d: the level file %s%d.txt is missing, empty or has no start and finish\n",
                     mode.c_str(), level, game ? game->mapFolder().c_str() : "", level);
        engine::messageBox("This level cannot be opened.", "Info");
        return engine::kRunBadInput;
    }
    showAtLaunch(game, ChildName::kGaming);
    return engine::kRunOk;
}

int openGuideAtLaunch() {
    showAtLaunch(GuideArcade::create(), nullptr);
    return engine::kRunOk;
}
