#pragma once
// Ties a closed full-screen ad to the screen that asked for it. The main menu
// and the result screen record which of them shows ads now; when the kit
// reports the ad closed, the manager gives the main menu's life or lets the
// result screen go on, and takes the waiting overlay away.
class AdManager {
public:
    // Screen codes.
    enum Screen : int { kStartScreen = 0, kResultScreen = 1 };

    static AdManager& getInstance();
    void setScreen(int code) { screen = code; }
    int getScreen() const { return screen; }
    // The game asked the kit for a full-screen ad.
    void adRequested() { adAwaited = true; }
    // A new launch in the same process awaits no ad of the last one.
    void forgetRequestedAd() { adAwaited = false; }
    // The kit's report, on the main thread. Only the ad the game asked for
    // counts, once: a report with no ad asked for is ignored (logged as an
    // "ignored" ad event). Code 0 gives a life (the one-minute wait is the
    // main menu's to enforce before it asks), saves the record and resumes
    // "start"; code 1 resumes "result"; both remove "waiting". A screen that
    // has gone is skipped; another code does nothing.
    void onAdClosed();

private:
    AdManager() = default;
    int screen = kStartScreen;
    bool adAwaited = false;
};
