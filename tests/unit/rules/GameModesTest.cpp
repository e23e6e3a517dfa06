#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "rules/GameModes.h"

namespace {

TEST(ModeTable, EveryMapFolderLeadsBackToItsMode) {
    for (const GameMode& mode : gameModes()) EXPECT_EQ(&modeForFolder(mode.mapFolder), &mode) << mode.key;
}

TEST(ModeTable, AFolderOfNoModeIsRefusedByName) {
    // Near misses of real folders too: none of them may quietly play as some mode.
    for (const std::string folder : {"Maps/other/", "", "Maps/arcade", "maps/trap/", "Maps/trap/../time/"}) {
        try {
            modeForFolder(folder);
            ADD_FAILURE() << "\"" << folder << "\" was given a mode";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("\"" + folder + "\""), std::string::npos) << e.what();
        }
    }
}

}  // namespace
