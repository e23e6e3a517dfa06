// A mode's progress file as shipped: read, judged level by level, a win of
// level 0 recorded and saved as the player's copy, and read again, which must
// give exactly the lines the game held when it saved.
#include <cstdlib>

#include <engine/Files.h>

#include "FuzzSupport.h"
#include "state/LevelProgress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string mode = "Maps/arcade/";
    fuzz::putFile("shipped/" + progressFileName(mode), fuzz::bytesOf(data, size));
    static const bool ready = [] {
        // The shipped copy is an asset; the player's copy lands in the writable folder.
        engine::Files::getInstance().setSearchRoots({fuzz::scratchFolder() + "shipped/"});
        return true;
    }();
    (void)ready;
    fuzz::removeFile(progressFileName(mode));

    std::vector<std::string> lines = readProgress(mode);
    for (int level = -1; level <= int(lines.size()); ++level) {
        isLevelLocked(lines, level);
        levelStars(lines, level);
    }
    firstOpenLevel(lines);
    recordWin(mode, lines, 0, 3);
    if (!lines.empty() && readProgress(mode) != lines) std::abort();  // a save must read back as it was held
    return 0;
}
