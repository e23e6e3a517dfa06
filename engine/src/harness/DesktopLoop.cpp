#include "harness/DesktopLoop.h"

#include "backend/Backend.h"
#include "engine/Director.h"

namespace engine {

int DesktopLoop::run() {
    Director& director = Director::getInstance();
    double lastFrame = backend_.nowSeconds();
    for (long frame = 0; !director.hasEnded(); ++frame) {
        if (frameLimit_ > 0 && frame == frameLimit_) return 0;
        // In the background this only looks for the window coming back: the
        // Director runs no frame then, and the loop keeps calling so that dt
        // after coming back is one interval, not the whole time away.
        const double now = backend_.nowSeconds();
        director.stepFrame(now - lastFrame);
        lastFrame = now;

        const double interval = director.getAnimationInterval();
        const double wait = lastFrame + interval - backend_.nowSeconds();
        if (wait > 0) backend_.sleepSeconds(wait);
    }
    return director.exitStatus();
}

}  // namespace engine
