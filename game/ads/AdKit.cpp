/*
 * Passes the game's ad and analytics calls to one replaceable kit and brings the kit's closed
 * report back to the ad manager. Outgoing calls write their event first, then go straight to the
 * kit. The report comes back through the main thread's queue, guarded by an atomic flag because a
 * kit may report from its own thread.
 */
#include "ads/AdKit.h"

#include <atomic>

#include "ads/AdManager.h"
#include "ads/HouseAdKit.h"
#include "engine/EventLog.h"
#include "engine/MainThread.h"
#include "engine/Utils.h"

namespace {

std::unique_ptr<AdKit>& installed() {
    static std::unique_ptr<AdKit> kit = std::make_unique<NoAdKit>();
    return kit;
}

void logAd(const char* action, std::vector<std::pair<std::string, std::string>> fields = {}) {
    fields.insert(fields.begin(), {"action", action});
    engine::EventLog::getInstance().write("ad", fields);
}

}  // namespace

void installAdKit(std::unique_ptr<AdKit> kit) {
    // A null kit becomes NoAdKit, so installed() never holds null and its callers need no check.
    installed() = kit ? std::move(kit) : std::make_unique<NoAdKit>();
}

bool installAdKitNamed(const std::string& name) {
    if (name == "house")
        installAdKit(std::make_unique<HouseAdKit>());
    else if (name == "none")
        installAdKit(std::make_unique<NoAdKit>());
    else
        return false;
    return true;
}

void notifyAdClosed() {
    // Reports that arrive together are one report: the kit's thread can
    // never fill the game's queue with them.
    static std::atomic<bool> reportWaiting{false};
    if (reportWaiting.exchange(true)) return;
    engine::runOnMainThread([] {
        // Cleared before the handling, so a close reported while onAdClosed runs queues a new
        // report instead of being dropped.
        reportWaiting = false;
        logAd("closed");
        AdManager::getInstance().onAdClosed();
    });
}

void reportAdClosedByScript() {
    // A kit that answers true has already made the report itself.
    if (!installed()->closeFullScreenAd()) notifyAdClosed();
}

void showBannerAd(int position) {
    logAd("banner-show", {{"position", engine::format("%d", position)}});
    installed()->showBanner(position);
}

void hideBannerAd(int position) {
    logAd("banner-hide", {{"position", engine::format("%d", position)}});
    installed()->hideBanner(position);
}

void showFullScreenAd() {
    logAd("fullscreen");
    AdManager::getInstance().adRequested();
    installed()->showFullScreenAd();
}

void setAnalyticsScreenName(const std::string& name) {
    logAd("screen-name", {{"name", name}});
    installed()->setScreenName(name);
}
