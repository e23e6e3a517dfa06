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
    // Closing the ad later reaches AdManager::onAdClosed, on the main thread.
    virtual void showFullScreenAd() = 0;
    virtual void setScreenName(const std::string& name) = 0;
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

// The game's calls. Each is written to the event log as an "ad" event, then
// handed to the installed kit.
void showBannerAd(int position);
void hideBannerAd(int position);
void showFullScreenAd();
void setAnalyticsScreenName(const std::string& name);
