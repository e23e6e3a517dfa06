#include "FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <engine/Director.h>
#include <engine/Files.h>
#include <engine/Ref.h>
#include <engine/Texture.h>

#include "backend/Backend.h"

namespace fuzz {

namespace {

struct Scratch {
    std::string path;
    Scratch() {
        // In memory where the machine has it: the record's crash-safe save
        // syncs to disk, thousands of times a second while fuzzing.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "sugartrail-fuzz-XXXXXX").string();
        path = std::string(::mkdtemp(pattern.data())) + "/";
        ::setenv("TZ", "UTC", 1);
        engine::Files::getInstance().setSearchRoots({path});
        engine::Files::getInstance().setWritablePath(path);
        engine::Director::getInstance().setWallClock(1780306215, true);
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

const std::string& scratchFolder() {
    static Scratch scratch;
    return scratch.path;
}

void putFile(const std::string& relative, const std::string& bytes) {
    const std::filesystem::path full = scratchFolder() + relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary | std::ios::trunc) << bytes;
}

void removeFile(const std::string& relative) {
    std::error_code ignored;
    std::filesystem::remove(scratchFolder() + relative, ignored);
}

// The caches keep their pictures for the whole process, as in the game; at
// the end they are let go while the backend still exists, as the game's own
// run does, so that the leak check at exit sees nothing left over.
void releaseEngine() {
    clearScene();
    engine::SpriteFrameCache::getInstance().removeAll();
    engine::TextureCache::getInstance().removeAll();
    engine::AutoreleasePool::current().drain();
    engine::Director::getInstance().setBackend(nullptr);
}

void useHeadlessEngine() {
    // The backend lives to the very end of the process, like the game's.
    static engine::Backend* backend = [] {
        scratchFolder();
        engine::Backend* made = engine::makeHeadlessBackend(true).release();
        engine::Director::getInstance().setBackend(made);
        engine::Director::getInstance().createView("fuzz", 160, 120);
        // Made before the hook is registered, so the hook runs before they go.
        engine::SpriteFrameCache::getInstance();
        engine::TextureCache::getInstance();
        std::atexit(releaseEngine);
        return made;
    }();
    (void)backend;
}

void runFrames(int count, bool draw) {
    engine::Director& director = engine::Director::getInstance();
    for (int i = 0; i < count; ++i) director.stepFrame(1.0 / 60);
    engine::Image frame;
    if (draw) director.backend()->readFrame(frame);
}

void clearScene() {
    engine::Director::getInstance().reset();
    engine::AutoreleasePool::current().drain();
}

std::string smallPng(int width, int height) {
    engine::Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(std::size_t(width) * height * 4, 200);
    const std::string path = scratchFolder() + "picture-being-made.png";
    engine::encodePng(image, path);
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

}  // namespace fuzz
