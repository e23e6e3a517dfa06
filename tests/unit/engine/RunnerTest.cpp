// A whole headless run in-process: an application that loads a sprite sheet
// and a texture, a script, and what is left of the engine when run() returns.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <fstream>
#include <string>

#include <unistd.h>

#include "backend/Backend.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Layer.h"
#include "engine/Ref.h"
#include "engine/Runner.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace {

const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>dot.png</key><dict>
      <key>frame</key><string>{{0,0},{8,8}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{8,8}</string>
    </dict>
  </dict>
  <key>metadata</key><dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>sheet.png</string>
  </dict>
</dict></plist>)";

// Opens the view, loads the sheet, shows a sprite from it and one from a
// single texture, as a game's first screen does.
class PictureApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        auto& director = engine::Director::getInstance();
        if (!director.hasView()) director.createView("test", 160, 120);
        if (!engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist")) return false;
        auto* scene = engine::Scene::create();
        auto* fromSheet = engine::Sprite::createWithSpriteFrameName("dot.png");
        auto* fromTexture = engine::Sprite::create("single.png");
        if (!fromSheet || !fromTexture) return false;
        scene->addChild(fromSheet);
        scene->addChild(fromTexture);
        director.runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { engine::Director::getInstance().stopAnimation(); }
    void applicationWillEnterForeground() override { engine::Director::getInstance().startAnimation(); }
};

engine::Image square(int side) {
    engine::Image image;
    image.width = image.height = side;
    image.rgba.assign(std::size_t(side * side * 4), 200);
    return image;
}

// When run() returns, the scenes, sprite frames and textures of the run are
// gone: the backend that holds their pixels lives on only as long as the
// process, and nothing may be left pointing into it.
TEST(Runner, AHeadlessRunLeavesNoEngineObjectBehind) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("runner_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "data");
    ASSERT_TRUE(engine::encodePng(square(8), (dir / "sheet.png").string()));
    ASSERT_TRUE(engine::encodePng(square(4), (dir / "single.png").string()));
    std::ofstream(dir / "sheet.plist") << kSheet;
    std::ofstream(dir / "script.txt") << "wait 3\ntap 80 60\nwait 2\n";

    engine::RunOptions options;
    options.headless = true;
    options.scriptFile = (dir / "script.txt").string();
    options.assetRoots = {dir.string()};
    options.dataDir = (dir / "data").string();

    const std::size_t liveBefore = engine::Ref::liveCount();
    PictureApp app;
    EXPECT_EQ(engine::run(app, options), 0);
    EXPECT_EQ(engine::Ref::liveCount(), liveBefore) << "engine objects outlived the run";
    std::filesystem::remove_all(dir);
}

// The application's surface bit depths are asked for before any view exists,
// whether the view is there before launch (a device) or the game opens it.
class SurfaceApp : public engine::Application {
public:
    int asked = 0;
    bool viewExistedWhenAsked = false;
    engine::ContextAttributes contextAttributes() const override {
        auto* self = const_cast<SurfaceApp*>(this);
        ++self->asked;
        self->viewExistedWhenAsked = engine::Director::getInstance().hasView();
        return {};
    }
    bool applicationDidFinishLaunching() override {
        auto& director = engine::Director::getInstance();
        if (!director.hasView()) director.createView("test", 64, 48);
        director.runWithScene(engine::Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

TEST(Runner, AsksForTheSurfaceBeforeTheViewOpens) {
    const auto script = std::filesystem::temp_directory_path() /
                        ("runner_surface_" + std::to_string(getpid()));
    const auto dataDir = std::filesystem::temp_directory_path() / ("runner_surface_data_" + std::to_string(getpid()));
    std::ofstream(script) << "wait 1\n";
    for (const bool device : {false, true}) {
        engine::RunOptions options;
        options.headless = true;
        options.scriptFile = script.string();
        options.dataDir = dataDir.string();
        if (device) options.width = 32, options.height = 24;
        SurfaceApp app;
        EXPECT_EQ(engine::run(app, options), 0);
        EXPECT_EQ(app.asked, 1) << (device ? "device" : "desktop");
        EXPECT_FALSE(app.viewExistedWhenAsked) << (device ? "device" : "desktop");
    }
    std::filesystem::remove(script);
    std::filesystem::remove_all(dataDir);
}

// Where a desktop run keeps the player's progress without --data-dir. Relative
// settings are ignored: the progress must not depend on where the game starts.
struct DataDirCase {
    const char* xdgDataHome;  // null: unset
    const char* home;
    const char* expected;
};

void PrintTo(const DataDirCase& c, std::ostream* os) {
    *os << "XDG_DATA_HOME=" << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " HOME=" << (c.home ? c.home : "(unset)");
}

class DefaultDataDir : public testing::TestWithParam<DataDirCase> {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) set(name.c_str(), value ? value->c_str() : nullptr);
    }
    static void set(const char* name, const char* value) {
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_P(DefaultDataDir, FollowsTheDesktopsRules) {
    set("XDG_DATA_HOME", GetParam().xdgDataHome);
    set("HOME", GetParam().home);
    EXPECT_EQ(engine::defaultDataDir(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, DefaultDataDir,
    testing::Values(DataDirCase{"/data/xdg", "/home/pat", "/data/xdg/sugartrail/"},
                    DataDirCase{"/data/xdg/", "/home/pat", "/data/xdg/sugartrail/"},
                    DataDirCase{nullptr, "/home/pat", "/home/pat/.local/share/sugartrail/"},
                    DataDirCase{"", "/home/pat", "/home/pat/.local/share/sugartrail/"},
                    DataDirCase{"share", "/home/pat", "/home/pat/.local/share/sugartrail/"}));

}  // namespace
