#include "screens/OpeningPreload.h"

#include <iterator>

#include "common/PictureHelpers.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Texture.h"
#include "screens/LoadingScreen.h"

namespace {

constexpr std::size_t kMusicCount = std::size(LoadingScreen::kMusicToPreload);
constexpr std::size_t kSoundCount = kMusicCount + std::size(LoadingScreen::kEffectsToPreload);

// A step of the sheet's preload; true once it is loaded. A sheet still on its
// way (a page fetching it) waits.
bool preloadSheet(const GameSheet& sheet) {
    if (engine::Files::getInstance().assetsArriving(sheet.part)) return false;
    return engine::SpriteFrameCache::getInstance().preloadSheet(sheet.plist, OpeningPreload::kFrameBudgetSeconds);
}

}  // namespace

void OpeningPreload::step() {
    if (!titleSheetReady_) {
        titleSheetReady_ = preloadSheet(kTitleSheet);
        return;
    }
    // One sound a frame: the first opens the sound device, the music is the
    // largest file. A sound a page has not brought yet is loaded when it comes.
    if (nextSound_ < kSoundCount) {
        engine::Audio& audio = engine::Audio::getInstance();
        if (nextSound_ < kMusicCount)
            audio.prepareMusic(LoadingScreen::kMusicToPreload[nextSound_]);
        else
            audio.prepareEffect(LoadingScreen::kEffectsToPreload[nextSound_ - kMusicCount]);
        ++nextSound_;
        return;
    }
    if (mainSheetReady_ || engine::Files::getInstance().assetsArriving(kMainSheet.part)) return;
    mainSheetStarted_ = true;
    mainSheetReady_ = preloadSheet(kMainSheet);
}

bool OpeningPreload::isTitleReady() const { return titleSheetReady_ && nextSound_ >= kSoundCount; }

bool OpeningPreload::isDone() const { return isTitleReady() && mainSheetReady_; }

bool OpeningPreload::isMainSheetPending() const {
    return engine::Files::getInstance().assetsArriving(kMainSheet.part) || (mainSheetStarted_ && !mainSheetReady_);
}
