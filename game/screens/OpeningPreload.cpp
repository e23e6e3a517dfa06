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

}  // namespace

void OpeningPreload::step() {
    // A page still fetching the sheet and the sounds: nothing to ready yet.
    if (engine::Files::getInstance().assetsArriving()) return;
    if (!sheetReady_) {
        sheetReady_ = engine::SpriteFrameCache::getInstance().preloadSheet(kGameSpriteSheet, kFrameBudgetSeconds);
        return;
    }
    // One sound a frame: the first opens the sound device, the music is the largest file.
    // Then, in a frame of its own, the title's label font.
    if (nextSound_ >= kSoundCount) {
        if (!labelWarm_) LoadingScreen::warmTapLabel();
        labelWarm_ = true;
        return;
    }
    engine::Audio& audio = engine::Audio::getInstance();
    if (nextSound_ < kMusicCount)
        audio.prepareMusic(LoadingScreen::kMusicToPreload[nextSound_]);
    else
        audio.prepareEffect(LoadingScreen::kEffectsToPreload[nextSound_ - kMusicCount]);
    ++nextSound_;
}

bool OpeningPreload::isDone() const { return sheetReady_ && nextSound_ >= kSoundCount && labelWarm_; }
