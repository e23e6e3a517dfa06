#pragma once
// The application object: configures the view at launch, shows the first
// scene, and stops and restarts the frame loop when the application goes to
// the background and comes back.
#include "engine/Application.h"

class AppDelegate : public engine::Application {
public:
    // A launch that opens a level or the lesson at once (--open) shows no
    // splash: it would be replaced before its first frame, its pictures
    // decoded for nothing.
    explicit AppDelegate(bool opensScreenAtLaunch = false) : opensScreenAtLaunch_(opensScreenAtLaunch) {}
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    bool opensScreenAtLaunch_;
};
