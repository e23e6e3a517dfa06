#include "harness/DesktopLoop.h"

#include <vector>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Runner.h"
#include "harness/InputFeedBackend.h"

namespace engine {

bool DesktopLoop::handleSystemEvents() {
    std::vector<InputEvent> events;
    feed_.pollSystemEvents(events);
    Director& director = Director::getInstance();
    for (const InputEvent& event : events) {
        switch (event.type) {
        case InputType::Quit:
            return false;
        case InputType::Background:
            if (director.isAnimating()) app_.applicationDidEnterBackground();
            break;
        case InputType::Foreground:
            if (!director.isAnimating()) {
                app_.applicationWillEnterForeground();
                // The time spent away is not a frame's worth of play.
                lastFrame_ = feed_.nowSeconds();
            }
            break;
        default:
            if (director.isAnimating()) feed_.inject(event);
            break;
        }
    }
    return true;
}

int DesktopLoop::run() {
    Director& director = Director::getInstance();
    lastFrame_ = feed_.nowSeconds();
    while (!director.hasEnded()) {
        if (!handleSystemEvents()) return kRunOk;
        const double interval = director.getAnimationInterval();
        if (director.isAnimating()) {
            const double now = feed_.nowSeconds();
            director.stepFrame(float(now - lastFrame_));
            lastFrame_ = now;
        }
        // Sleep away what is left of this frame's slot; in the background just
        // look for the window coming back now and then.
        if (!director.isAnimating()) {
            feed_.sleepSeconds(interval);
        } else if (const double wait = lastFrame_ + interval - feed_.nowSeconds(); wait > 0) {
            feed_.sleepSeconds(wait);
        }
    }
    return director.exitStatus();
}

}  // namespace engine
