#pragma once
// A headless engine with the game's stand-in assets in a fresh folder (the
// asset root) and the event log written there, so a test can build the game's
// own nodes and read back the sounds they played.
#include <string>
#include <vector>

#include "engine/EventLog.h"
#include "engine/Files.h"
#include "engine/Texture.h"
#include "enginetest/EngineFixture.h"
#include "gametest/SoundLog.h"
#include "gametest/StandInAssets.h"
#include "testsupport/TempFolder.h"

namespace gametest {

class StandInFixture : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Files::getInstance().setSearchRoots({data.path()});
        writeStandInSheet(data);
        writeStandInFonts(data);
        logPath = data.path() + "events.jsonl";
        engine::EventLog::getInstance().open(logPath);
    }
    void TearDown() override {
        engine::EventLog::getInstance().open("");
        director().reset();
        engine::SpriteFrameCache::getInstance().removeAll();
        engine::TextureCache::getInstance().removeAll();
        EngineTest::TearDown();
        engine::Files::getInstance().setSearchRoots({});
    }

    // The sound files played so far, in order.
    std::vector<std::string> sounds() const { return soundsInLog(logPath); }

    TempFolder data;
    std::string logPath;
};

}  // namespace gametest
