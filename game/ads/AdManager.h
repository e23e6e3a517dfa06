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
    // The kit's report, on the main thread: code 0 gives a life (every time,
    // the one-minute wait is the main menu's to enforce), saves the record and
    // resumes "start"; code 1 resumes "result"; both remove "waiting". A
    // screen that has gone is skipped; another code does nothing.
    void onAdClosed();

private:
    AdManager() = default;
    int screen = kStartScreen;
};
