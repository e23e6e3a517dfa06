#include "app/LevelLauncher.h"

#include <cstdio>
#include <functional>
#include <map>

#include "board/GamingArcade.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Runner.h"
#include "engine/Utils.h"
#include "state/Database.h"

namespace {

// The game layer of each mode that can be opened.
const std::map<std::string, std::function<GamingArcade*()>>& gameLayerMakers() {
    static const std::map<std::string, std::function<GamingArcade*()>> makers = {
        {"arcade", [] { return GamingArcade::create(); }},
    };
    return makers;
}

}  // namespace

int openLevelAtLaunch(const std::string& mode, int level) {
    const auto maker = gameLayerMakers().find(mode);
    if (maker == gameLayerMakers().end()) {
        std::fprintf(stderr, "cannot open %s:%d: the %s mode cannot be played yet\n", mode.c_str(), level,
                     mode.c_str());
        return engine::kRunBadInput;
    }
    GamingArcade* game = maker->second();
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
    if (director.getRunningScene())
        director.replaceScene(scene);
    else
        director.runWithScene(scene);
    return engine::kRunOk;
}
