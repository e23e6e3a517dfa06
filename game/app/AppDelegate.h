#pragma once
// The application object: configures the view at launch, shows the first
// scene, and stops and restarts the frame loop when the application goes to
// the background and comes back. It holds no state of its own.
#include "engine/Application.h"

class AppDelegate : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
