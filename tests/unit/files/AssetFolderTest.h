#pragma once
// Engine tests that build real game screens: a fresh folder that is both the
// only asset root and the writable folder, seeded random numbers, and the
// event log kept in the folder; everything loaded from it is let go at the end.
#include <string>

#include "../engine/EngineFixture.h"
#include "TempFolder.h"
#include "engine/EventLog.h"
#include "engine/Files.h"
#include "engine/Texture.h"
#include "engine/Utils.h"

class AssetFolderTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Files::getInstance().setWritablePath(data.path());
        engine::Files::getInstance().setSearchRoots({data.path()});
        engine::seedRandom(7);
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

    TempFolder data;
    std::string logPath;
};
