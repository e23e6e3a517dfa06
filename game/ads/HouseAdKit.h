#pragma once
// The game's own ads (--ads house, the desktop's default): a banner along the
// bottom of the window for position 0 and a full-screen ad, both shown above
// everything else by the engine, each advertising one of the game's modes in
// turn. Closing the full-screen ad reports it closed like a device's kit.
// Screen names are only written to the event log, by the game's calls.
#include "ads/AdKit.h"

class HouseAdKit : public AdKit {
public:
    // The names the ads go under above the game.
    static constexpr const char* kBannerName = "house-banner";
    static constexpr const char* kFullScreenName = "house-fullscreen";

    // Position 0 only (the bottom of the window, the one the game uses); a
    // banner that is up already stays as it is.
    void showBanner(int position) override;
    void hideBanner(int position) override;
    // A second ask while one is up changes nothing: one ad, one report.
    void showFullScreenAd() override;
    void setScreenName(const std::string&) override {}
    bool closeFullScreenAd() override;

private:
    std::size_t nextBannerMode = 0;   // index into the mode table
    std::size_t nextPosterMode = 0;
};
