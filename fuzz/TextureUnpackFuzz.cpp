// The packed sprite sheet's container: told apart from a plain picture,
// decrypted with the build's texture key, and its packed picture unpacked
// band by band as the texture cache does (a plain packed picture too). Kept
// to the container's own calls, so it follows the format wherever it goes.
#include "FuzzSupport.h"
#include "engine/PackedPicture.h"
#include "engine/Texture.h"
#include "engine/TextureCipher.h"

namespace {

// A band of rows, as the texture cache decodes it into the texture.
constexpr int kBandRows = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        engine::setTextureKey(SUGARTRAIL_TEXTURE_KEY);
        return true;
    }();
    (void)ready;
    std::string bytes = fuzz::bytesOf(data, size);
    std::string error;
    if (engine::isPackedTexture(bytes)) {
        std::string plain;
        if (!engine::decryptTexture(bytes, plain, error)) return 0;
        bytes.swap(plain);
    }
    if (engine::isPackedPicture(bytes))
        engine::unpackPicture(bytes, kBandRows, [](int, int, const uint8_t*) { return true; }, error);
    return 0;
}
