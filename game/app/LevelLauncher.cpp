/*
 * Opens one level directly: finds the mode, builds its board, loads the map and only then makes a
 * scene, so a failure leaves the running scene as it was. Failures return kRunBadInput with the
 * reason on stderr.
 */
#include "app/LevelLauncher.h"

#include <cstdio>

#include "board/GameModes.h"
#include "board/GamingLayer.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Runner.h"
#include "engine/Utils.h"
#include "state/Database.h"

int openLevelAtLaunch(const std::string& mode, int level) {
    const GameMode* found = findModeByKey(mode);
    if (!found) {
        std::fprintf(stderr, "cannot open %s:%d: there is no %s mode\n", mode.c_str(), level, mode.c_str());
        return engine::kRunBadInput;
    }
    GamingLayer* game = found->create();
    // The test for null comes first because MapInit is called on the board, and the message below
    // allows for a missing board too.
    if (!game || !game->MapInit(level)) {
        std::fprintf(stderr, "cannot open %s:%d: the level file %s%d.txt is missing, empty or has no start and finish\n",
                     mode.c_str(), level, game ? game->mapFolder().c_str() : "", level);
        engine::messageBox("This level cannot be opened.", "Info");
        return engine::kRunBadInput;
    }
    // The loading screen, which this skips, is where the music starts: start it
    // (or keep it and the effects silent) as the player's record says.
    Database& record = Database::getInstance();
    record.setMusic(record.getMusic());

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(game, 0, "gaming");
    auto& director = engine::Director::getInstance();
    // AppDelegate can skip the splash, so there may be no scene to replace yet.
    if (director.getRunningScene())
        director.replaceScene(scene);
    else
        director.runWithScene(scene);
    return engine::kRunOk;
}
