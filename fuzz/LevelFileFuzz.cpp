// A level file as the game builds it: Arcade level 0 read from the file,
// its board, frame and buttons laid out on a small view, three frames run
// and the last one drawn. The pictures come from the shipped sheet's
// geometry on a plain picture of the sheet's size; the finger's fire is the
// shipped one.
#include <fstream>
#include <iterator>

#include <engine/Director.h>
#include <engine/Layer.h>

#include "FuzzSupport.h"
#include "board/GamingArcade.h"
#include "common/PictureHelpers.h"

namespace {

std::string fileText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void layOutAssets() {
    fuzz::putFile(kMainSheet.plist, fileText(SUGARTRAIL_SHIPPED_SHEET));
    fuzz::putFile("TP/TP.png", fuzz::smallPng(2048, 4096));
    fuzz::putFile("FireParticle.plist", fileText(SUGARTRAIL_SHIPPED_FIRE));
    fuzz::putFile("fire.png", fuzz::smallPng(8, 8));
    // Labels need a TrueType font under the caption font's name.
    const std::string font = fileText("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (!font.empty()) fuzz::putFile("fonts/Marker Felt.ttf", font);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        fuzz::useHeadlessEngine();
        layOutAssets();
        return true;
    }();
    (void)ready;
    fuzz::putFile("Maps/arcade/0.txt", fuzz::bytesOf(data, size));
    GamingArcade* game = GamingArcade::create();
    if (game && game->MapInit(0)) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(game, 0, "gaming");
        engine::Director::getInstance().runWithScene(scene);
        fuzz::runFrames(3, true);
    }
    fuzz::clearScene();
    return 0;
}
