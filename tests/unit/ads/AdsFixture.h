#pragma once
// The ads on a 1280 x 720 recording backend without assets (pictures are
// stand-in squares, labels empty): a fresh writable folder for the player
// record, a wall clock that follows the frames, the event log read back, and
// a running scene that holds the screens the ad manager looks for.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "enginetest/EngineFixture.h"
#include "testsupport/TempFolder.h"
#include "ads/AdKit.h"
#include "ads/AdManager.h"
#include "engine/EventLog.h"
#include "engine/Files.h"
#include "engine/Layer.h"
#include "engine/Texture.h"
#include "state/Database.h"

class AdsFixture : public enginetest::EngineTest {
protected:
    static constexpr double kEpoch = 1798761600;  // 2027-01-01, a fixed "now"

    void SetUp() override {
        EngineTest::SetUp();
        engine::Files::getInstance().setWritablePath(data.path());
        engine::Files::getInstance().setSearchRoots({data.path()});
        director().setWallClock(kEpoch, true);
        Database::getInstance().Load();
        logPath = data.path() + "events.jsonl";
        engine::EventLog::getInstance().open(logPath);
        AdManager::getInstance().setScreen(AdManager::kStartScreen);
        AdManager::getInstance().forgetRequestedAd();
        scene = runEmptyScene();
    }
    void TearDown() override {
        engine::EventLog::getInstance().open("");
        installAdKit(nullptr);
        director().reset();
        engine::SpriteFrameCache::getInstance().removeAll();
        engine::TextureCache::getInstance().removeAll();
        EngineTest::TearDown();
        engine::Files::getInstance().setSearchRoots({});
    }

    // A paused layer in the running scene under that name, as a screen under an overlay is.
    engine::Layer* pausedScreen(const char* name, int z = 0) {
        engine::Layer* layer = engine::Layer::create();
        scene->addChild(layer, z, name);
        layer->pause();
        return layer;
    }
    engine::Node* child(const char* name) const { return scene->getChildByName(name); }

    // The log's events of one kind ("ad", "messagebox", "write").
    std::vector<nlohmann::json> events(const std::string& kind) const {
        std::vector<nlohmann::json> out;
        std::ifstream in(logPath);
        for (std::string line; std::getline(in, line);) {
            auto event = nlohmann::json::parse(line, nullptr, false);
            if (!event.is_discarded() && event.value("event", "") == kind) out.push_back(event);
        }
        return out;
    }
    int adEvents(const std::string& action) const {
        int n = 0;
        for (const auto& e : events("ad")) n += e.value("action", "") == action;
        return n;
    }
    // Line n (from 1) of the record file, empty when there is no file.
    std::string recordLine(int n) const {
        std::ifstream in(data.path() + "database.txt");
        std::string line;
        for (int i = 0; i < n && std::getline(in, line); ++i) {}
        return in || !line.empty() ? line : std::string();
    }

    TempFolder data;
    std::string logPath;
    engine::Scene* scene = nullptr;
};
