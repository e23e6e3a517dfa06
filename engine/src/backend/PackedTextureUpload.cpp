// The usual way a packed picture becomes a texture: decoded band by band
// straight into the backend's texture, so its pixels never sit whole in
// memory beside it.
#include <algorithm>

#include "backend/Backend.h"
#include "engine/PackedPicture.h"

namespace engine {

// The bytes come by value because a backend that keeps them packed moves them
// into its texture; this one only reads them.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
uint32_t Backend::createPackedTexture(std::string packed, int width, int height, std::string& error) {
    const uint32_t handle = createEmptyTexture(width, height);
    if (handle == 0) {
        error = "the backend refused a " + std::to_string(width) + "x" + std::to_string(height) + " texture";
        return 0;
    }
    // A band of about a megabyte: small beside the texture, large enough
    // that the per-band costs do not show.
    const int bandRows = std::max(1, (1 << 20) / (width * 4));
    const bool ok = unpackPicture(packed, bandRows, [&](int firstRow, int rowCount, const uint8_t* rgba) {
        return updateTextureRows(handle, firstRow, rowCount, rgba);
    }, error);
    if (!ok) {
        destroyTexture(handle);
        return 0;
    }
    return handle;
}

}  // namespace engine
