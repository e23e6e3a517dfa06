/*
 * Runs engine code against a backend whose finished frame can be read back, so a test can compare
 * colours as well as state. SetUp installs the backend, opens the view and points the file search
 * at a folder made for this one test. The test then writes assets, steps frames and reads pixels,
 * and TearDown undoes it all and compares the count of live engine objects. Free helpers build
 * pictures in memory to serve as assets.
 */
#pragma once
// Tests that look at real pixels: the Director on the headless backend (the
// software renderer) with a 400 x 300 view, and a scratch asset folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "backend/Backend.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Layer.h"
#include "engine/Ref.h"
#include "engine/Texture.h"

namespace enginetest {

class HeadlessEngineTest : public ::testing::Test {
protected:
    static constexpr int kW = 400, kH = 300;

    void SetUp() override {
        // Counted before anything is set up, so whatever the fixture itself creates must also be
        // gone by the end of TearDown.
        liveAtStart_ = engine::Ref::liveCount();
        backend_ = engine::makeHeadlessBackend(true);
        director().setBackend(backend_.get());
        director().createView("test", kW, kH);
        // Process id plus test name keeps tests apart, even when several processes run at once.
        dir_ = std::filesystem::temp_directory_path() /
               ("engine_assets_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        engine::Files::getInstance().setSearchRoots({dir_.string() + "/"});
    }
    void TearDown() override {
        // Order matters: scenes go first, then the caches, then the pool, because a reference
        // still held in any of them would show up in the live count below. The Director gets a raw
        // pointer to the backend, so it is detached before the backend is destroyed.
        director().reset();
        engine::SpriteFrameCache::getInstance().removeAll();
        engine::TextureCache::getInstance().removeAll();
        engine::AutoreleasePool::current().drain();
        director().setBackend(nullptr);
        backend_.reset();
        engine::Files::getInstance().setSearchRoots({});
        std::filesystem::remove_all(dir_);
        EXPECT_EQ(engine::Ref::liveCount(), liveAtStart_) << "engine objects leaked";
    }

    static engine::Director& director() { return engine::Director::getInstance(); }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) director().stepFrame(1.0f / 60.0f);
    }
    void writeAsset(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    void writePng(const std::string& name, const engine::Image& image) {
        // A failed assertion here returns from this helper only; the calling test carries on.
        ASSERT_TRUE(engine::encodePng(image, (dir_ / name).string()));
    }
    // The colour on screen at a point in design units (y up).
    engine::Color pixel(float x, float y) {
        engine::Image shot;
        EXPECT_TRUE(backend_->readFrame(shot));
        // Rows are stored from the top while y counts upwards, so y = 20 becomes row 300 - 1 - 20
        // = 279. The point must lie inside the view, as the index is not checked.
        const int px = int(x), py = kH - 1 - int(y);
        const uint8_t* p = &shot.rgba[(std::size_t(py) * std::size_t(shot.width) + std::size_t(px)) * 4];
        return engine::Color(p[0], p[1], p[2], p[3]);
    }

    std::filesystem::path dir_;

private:
    std::unique_ptr<engine::Backend> backend_;
    std::size_t liveAtStart_ = 0;
};

// A solid RGBA picture.
inline engine::Image solidImage(int w, int h, engine::Color c) {
    engine::Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(std::size_t(w * h * 4));
    for (int i = 0; i < w * h; ++i) {
        img.rgba[std::size_t(i * 4)] = c.r;
        img.rgba[std::size_t(i * 4 + 1)] = c.g;
        img.rgba[std::size_t(i * 4 + 2)] = c.b;
        img.rgba[std::size_t(i * 4 + 3)] = c.a;
    }
    return img;
}

// Overwrites pixels without blending, with y counting stored rows from the first. Nothing is
// clipped: the rectangle must fit in the image. A width or height of zero changes nothing.
inline void fillRect(engine::Image& img, int x0, int y0, int w, int h, engine::Color c) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            uint8_t* p = &img.rgba[(std::size_t(y) * std::size_t(img.width) + std::size_t(x)) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
}

}  // namespace enginetest
