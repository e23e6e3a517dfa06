// The packed texture container: told apart from a plain picture, and
// unpacked with the build's texture key. Kept to the unpack call alone, so
// it follows the container wherever its format goes.
#include <engine/Texture.h>

#include "FuzzSupport.h"
#include "TextureCipher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        engine::setTextureKey(SUGARTRAIL_TEXTURE_KEY);
        return true;
    }();
    (void)ready;
    const std::string bytes = fuzz::bytesOf(data, size);
    std::string plain, error;
    if (engine::isPackedTexture(bytes)) engine::decryptTexture(bytes, plain, error);
    return 0;
}
