#pragma once
// A screen of the game on a 1280 x 720 headless view, in process: a fresh
// writable folder that is also the only asset folder (so a test lays the
// progress files it needs), a system font under the game's font names so
// labels measure their text, the player record loaded from that folder and
// the event log read back. Pictures are missing, so they stand in as squares.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../files/AssetFolderTest.h"
#include "../files/StandInAssets.h"
#include "state/Database.h"

class ScreenFixture : public AssetFolderTest {
protected:
    void SetUp() override {
        AssetFolderTest::SetUp();
        writeStandInFonts(data, {"Marker Felt.ttf", "SFUVAGRoundedRegular.TTF", "UTM Arruba.ttf"});
        Database::getInstance().Load();
    }

    // The event log's lines holding the text, such as "\"file\": \"Audio/star.wav\"".
    std::vector<std::string> logLines(const std::string& text) const {
        std::vector<std::string> found;
        std::ifstream in(logPath);
        for (std::string line; std::getline(in, line);)
            if (line.find(text) != std::string::npos) found.push_back(line);
        return found;
    }
};
