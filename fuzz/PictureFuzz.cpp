// Picture decoding: any bytes, as a damaged install or an asset overlay
// would hand them over. A picture that decodes has exactly the pixels its
// size needs, and no side beyond the largest a picture may have.
#include <cstdlib>

#include "FuzzSupport.h"
#include "backend/Backend.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    engine::Image image;
    std::string error;
    if (engine::decodeImage(fuzz::bytesOf(data, size), image, error)) {
        const bool sane = image.width >= 1 && image.height >= 1 && image.width <= engine::kLargestPictureSide &&
                          image.height <= engine::kLargestPictureSide &&
                          image.rgba.size() == std::size_t(image.width) * image.height * 4;
        if (!sane) std::abort();
    }
    return 0;
}
