#include "app/LevelLauncher.h"

#include <cstdio>

int openLevelAtLaunch(const std::string& mode, int level) {
    std::fprintf(stderr, "cannot open %s:%d: opening levels is not built yet\n", mode.c_str(), level);
    return 2;
}
