#include "app/AppDelegate.h"

#include <cstdint>
#include <iterator>

#include "ads/AdManager.h"
#include "engine/Director.h"
#include "engine/Texture.h"
#include "flow/ScreenFlow.h"
#include "screens/SplashScreen.h"
#include "state/PlayerSession.h"

#ifndef SUGARTRAIL_TEXTURE_KEY
#error "SUGARTRAIL_TEXTURE_KEY (four comma-separated 32-bit words) comes from the build"
#endif

namespace {

// The key that unpacks the packed sprite sheet; the asset build packs with the same setting.
constexpr uint32_t kTextureKey[] = {SUGARTRAIL_TEXTURE_KEY};
static_assert(std::size(kTextureKey) == 4, "the texture key is four 32-bit words");

constexpr int kDesktopWidth = 960;
constexpr int kDesktopHeight = 540;
constexpr double kFrameInterval = 1.0 / 60.0;

}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    auto& director = engine::Director::getInstance();

    // On a device the view already exists; a desktop run makes its own window.
    if (!director.hasView()) director.createView("Sugar Trail", kDesktopWidth, kDesktopHeight);
    if (!director.hasView()) return false;

    // Every layout rule is in window pixels: design units equal the window size.
    director.setDesignResolution(director.getFrameSize());
    director.setDisplayStats(false);
    director.setAnimationInterval(kFrameInterval);

    // Before anything loads a texture.
    engine::setTextureKey(kTextureKey[0], kTextureKey[1], kTextureKey[2], kTextureKey[3]);

    // The player's files of this launch's data folder, and no ad still
    // awaited from an earlier launch in the same process.
    startPlayerSession();
    AdManager::getInstance().forgetRequestedAd();

    // The first scene: the studio logo, then the title screen (unless a
    // screen asked for on the command line comes first).
    if (!opensScreenAtLaunch_) showPage(SplashScreen::create(), nullptr);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    // No frames, updates or actions until the player comes back; play time stands still.
    engine::Director::getInstance().stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::getInstance().startAnimation();
    // A level in play comes back under the pause overlay, so the player
    // chooses when its clock runs again.
    tellScreensOfForeground();
}
