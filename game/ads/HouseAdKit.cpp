/*
 * Hangs the house banner and full-screen ad on the director's top node and finds them again by
 * name. The kit keeps no pointer to either, so the named child itself tells whether an ad is up.
 * Banners and posters count their turns separately.
 */
#include "ads/HouseAdKit.h"

#include "ads/HouseBanner.h"
#include "ads/HouseFullScreenAd.h"
#include "engine/Director.h"

namespace {

constexpr int kBottom = 0;
// Above the banner, whatever order they come in.
constexpr int kBannerZ = 0;
constexpr int kFullScreenZ = 1;

engine::Node* above() { return engine::Director::getInstance().getTopNode(); }

// The modes take turns: each new ad shows the next one.
ModeId takeTurn(std::size_t& next) {
    const ModeId mode = gameModes()[next % gameModes().size()].id;
    // With four modes, index 3 gives the last one and next wraps to 0.
    next = (next + 1) % gameModes().size();
    return mode;
}

}  // namespace

void HouseAdKit::showBanner(int position) {
    // Tested before takeTurn, so a refused call uses up no mode's turn.
    if (position != kBottom || above()->getChildByName(kBannerName)) return;
    if (HouseBanner* banner = HouseBanner::create(takeTurn(nextBannerMode)))
        above()->addChild(banner, kBannerZ, kBannerName);
}

void HouseAdKit::hideBanner(int position) {
    if (position == kBottom) above()->removeChildByName(kBannerName, true);
}

void HouseAdKit::showFullScreenAd() {
    if (above()->getChildByName(kFullScreenName)) return;
    if (HouseFullScreenAd* ad = HouseFullScreenAd::create(takeTurn(nextPosterMode)))
        above()->addChild(ad, kFullScreenZ, kFullScreenName);
}

bool HouseAdKit::closeFullScreenAd() {
    auto* ad = dynamic_cast<HouseFullScreenAd*>(above()->getChildByName(kFullScreenName));
    if (!ad) return false;
    ad->close();
    return true;
}
