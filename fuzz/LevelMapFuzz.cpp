// The level file reader: any text becomes rows of map codes, and the check
// that decides whether those rows are a board at all.
#include "FuzzSupport.h"
#include "rules/LevelMap.h"
#include "rules/MapCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const LevelRows rows = readLevelMap(fuzz::bytesOf(data, size));
    isPlayableLevelMap(rows);
    return 0;
}
