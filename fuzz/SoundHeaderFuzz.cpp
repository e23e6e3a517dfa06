// The header check every sound passes before the audio library sees it.
#include "FuzzSupport.h"
#include "SoundCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::string error;
    engine::isPlayableSound(fuzz::bytesOf(data, size), error);
    return 0;
}
