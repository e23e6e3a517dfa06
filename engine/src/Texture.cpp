#include "engine/Texture.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "engine/PackedPicture.h"
#include "backend/Backend.h"
#include "engine/Director.h"

namespace engine {

Texture* Texture::createFromImage(const Image& image, const std::string& name) {
    Backend* backend = Director::getInstance().backend();
    if (!backend) {
        std::fprintf(stderr, "texture %s: no backend to upload to\n", name.c_str());
        return nullptr;
    }
    const uint32_t handle = backend->createTexture(image);
    if (handle == 0) {
        std::fprintf(stderr, "texture %s: the backend refused the %dx%d image\n", name.c_str(), image.width,
                     image.height);
        return nullptr;
    }
    return wrap(handle, image.width, image.height, name);
}

Texture* Texture::createFromPackedPicture(const std::string& bytes, const std::string& name, std::string& error) {
    Backend* backend = Director::getInstance().backend();
    if (!backend) {
        error = "no backend to upload to";
        return nullptr;
    }
    int width = 0, height = 0;
    if (!packedPictureSize(bytes, width, height, error)) return nullptr;
    const uint32_t handle = backend->createEmptyTexture(width, height);
    if (handle == 0) {
        error = "the backend refused a " + std::to_string(width) + "x" + std::to_string(height) + " texture";
        return nullptr;
    }
    // A band of about a megabyte: small beside the texture, large enough
    // that the per-band costs do not show.
    const int bandRows = std::max(1, (1 << 20) / (width * 4));
    const bool ok = unpackPicture(bytes, bandRows, [&](int firstRow, int rowCount, const uint8_t* rgba) {
        return backend->updateTextureRows(handle, firstRow, rowCount, rgba);
    }, error);
    if (!ok) {
        backend->destroyTexture(handle);
        return nullptr;
    }
    return wrap(handle, width, height, name);
}

Texture* Texture::wrap(uint32_t handle, int width, int height, const std::string& name) {
    auto* t = new (std::nothrow) Texture();
    if (!t) {
        Director::getInstance().backend()->destroyTexture(handle);
        return nullptr;
    }
    t->width_ = width;
    t->height_ = height;
    t->handle_ = handle;
    t->path_ = name;
    return finishCreate(t, true);
}

Texture::~Texture() {
    // The backend may already be gone at shutdown (the Director forgets it first).
    if (Backend* backend = Director::getInstance().backend(); backend && handle_) backend->destroyTexture(handle_);
}

}  // namespace engine
