// Loaded images by asset path; packed (encrypted) files are unpacked with the texture key.
#include <cstdio>
#include <utility>

#include "engine/PackedPicture.h"
#include "engine/TextureCipher.h"
#include "backend/Backend.h"
#include "engine/Files.h"
#include "engine/Texture.h"

namespace engine {

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::addImage(const std::string& assetPath) {
    if (Texture* t = getTextureForKey(assetPath)) return t;
    auto fail = [&](const std::string& why) -> Texture* {
        lastError_ = "texture " + assetPath + ": " + why;
        std::fprintf(stderr, "%s\n", lastError_.c_str());
        return nullptr;
    };
    std::string bytes = Files::getInstance().getStringFromFile(assetPath);
    if (bytes.empty()) return fail("file not found or empty");
    if (isPackedTexture(bytes)) {
        std::string plain, error;
        // A wrong key must never reach the screen as noise: refuse the texture.
        if (!decryptTexture(bytes, plain, error)) return fail("cannot unpack (" + error + ")");
        bytes.swap(plain);
    }
    Texture* texture = nullptr;
    std::string error;
    if (isPackedPicture(bytes)) {
        texture = Texture::createFromPackedPicture(std::move(bytes), assetPath, error);
        if (!texture) return fail("cannot unpack (" + error + ")");
    } else {
        Image image;
        if (!decodeImage(bytes, image, error)) return fail("cannot decode (" + error + ")");
        texture = Texture::createFromImage(image, assetPath);
        if (!texture) return fail("cannot upload");
    }
    texture->retain();
    textures_[assetPath] = texture;
    lastError_.clear();
    return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& assetPath) const {
    auto it = textures_.find(assetPath);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeAll() {
    for (auto& [path, texture] : textures_) texture->release();
    textures_.clear();
}

void setTextureKey(uint32_t k0, uint32_t k1, uint32_t k2, uint32_t k3) {
    const uint32_t key[4] = {k0, k1, k2, k3};
    setCipherKey(key);
}

}  // namespace engine
