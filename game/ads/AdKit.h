#pragma once
// The ad and analytics kit: banner and full-screen ads and the names of the
// screens the player visits. The game calls the four operations below and
// never waits for the kit; when the player closes a full-screen ad, the kit
// reports it to the ad manager. Which kit stands behind the calls (the game's
// own house ads, none at all, or a device's kit) is chosen at launch.
#include <memory>
#include <string>

class AdKit {
public:
    virtual ~AdKit() = default;
    // The game always passes position code 0: the bottom of the screen.
    virtual void showBanner(int position) = 0;
    virtual void hideBanner(int position) = 0;
    // When the player closes the ad, the kit calls notifyAdClosed (below).
    virtual void showFullScreenAd() = 0;
    virtual void setScreenName(const std::string& name) = 0;
    // The headless harness's "adclosed" (not a call of the game): a kit that
    // shows its full-screen ad itself takes it away as if the player closed it,
    // reports it closed and answers true; false when it shows none.
    virtual bool closeFullScreenAd() { return false; }
};

// Where no ad service is available: every operation does nothing, and a
// screen waiting for an ad gives up by itself.
class NoAdKit : public AdKit {
public:
    void showBanner(int) override {}
    void hideBanner(int) override {}
    void showFullScreenAd() override {}
    void setScreenName(const std::string&) override {}
};

// The kit the game's calls go to from now on (the default is NoAdKit).
void installAdKit(std::unique_ptr<AdKit> kit);
// The kit behind the game's calls: "house" (the game's own ads) or "none".
// False, with nothing changed, for another name.
bool installAdKitNamed(const std::string& name);

// The kit's report that the player closed a full-screen ad, from any thread.
// It is handed to the main thread and reaches AdManager::onAdClosed at the
// next frame, written to the event log as the "closed" ad event there, so the
// scene and the player record are only ever touched on the main thread.
void notifyAdClosed();
// The headless harness's "adclosed": the kit reports a full-screen ad closed.
// A house ad on screen goes away as if the player had closed it; either way
// the report is made once.
void reportAdClosedByScript();

// The game's calls. Each is written to the event log as an "ad" event, then
// handed to the installed kit.
void showBannerAd(int position);
void hideBannerAd(int position);
void showFullScreenAd();
void setAnalyticsScreenName(const std::string& name);
