#pragma once
// A screen of the game on a 1280 x 720 headless view, in process: a fresh
// writable folder that is also the only asset folder (so a test lays the
// progress files it needs), a system font under the game's font names so
// labels measure their text, the player record loaded from that folder and
// the event log read back. Pictures are missing, so they stand in as squares.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "enginetest/EngineFixture.h"
#include "testsupport/TempFolder.h"
#include "engine/EventLog.h"
#include "engine/Files.h"
#include "state/Database.h"

class ScreenFixture : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Files::getInstance().setWritablePath(data.path());
        engine::Files::getInstance().setSearchRoots({data.path()});
        for (const char* font : {"fonts/Marker Felt.ttf", "fonts/SFUVAGRoundedRegular.TTF", "fonts/UTM Arruba.ttf"})
            copySystemFont(font);
        Database::getInstance().Load();
        logPath = data.path() + "events.jsonl";
        engine::EventLog::getInstance().open(logPath);
    }
    void TearDown() override {
        engine::EventLog::getInstance().open("");
        director().reset();
        EngineTest::TearDown();
        engine::Files::getInstance().setSearchRoots({});
    }

    void copySystemFont(const std::string& as) {
        const char* system = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        if (!std::filesystem::exists(system)) return;
        std::filesystem::create_directories(std::filesystem::path(data.path() + as).parent_path());
        std::filesystem::copy_file(system, data.path() + as, std::filesystem::copy_options::overwrite_existing);
    }

    // The event log's lines holding the text, such as "\"file\": \"Audio/star.wav\"".
    std::vector<std::string> logLines(const std::string& text) const {
        std::vector<std::string> found;
        std::ifstream in(logPath);
        for (std::string line; std::getline(in, line);)
            if (line.find(text) != std::string::npos) found.push_back(line);
        return found;
    }

    TempFolder data;
    std::string logPath;
};
