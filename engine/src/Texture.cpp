/*
 * Turns a decoded image or the bytes of a packed picture into a texture on the backend. Both
 * creators get a handle from the backend and pass it to wrap, which ties it to a new object; the
 * destructor gives it back. A handle of 0 stands for no texture.
 */
#include "engine/Texture.h"
#include "engine/Log.h"

#include <utility>
#include <cstdio>
#include <new>

#include "engine/PackedPicture.h"
#include "backend/Backend.h"
#include "engine/Director.h"

namespace engine {

Texture* Texture::createFromImage(const Image& image, const std::string& name) {
    Backend* backend = Director::getInstance().backend();
    if (!backend) {
        logFormat(LogCategory::Render, "texture %s: no backend to upload to", name.c_str());
        return nullptr;
    }
    const uint32_t handle = backend->createTexture(image);
    if (handle == 0) {
        logFormat(LogCategory::Render, "texture %s: the backend refused the %dx%d image", name.c_str(), image.width,
                     image.height);
        return nullptr;
    }
    return wrap(handle, image.width, image.height, name);
}

Texture* Texture::createFromPackedPicture(std::string bytes, const std::string& name, std::string& error) {
    Backend* backend = Director::getInstance().backend();
    if (!backend) {
        error = "no backend to upload to";
        return nullptr;
    }
    int width = 0, height = 0;
    // The size is read before the bytes are moved into the backend call, as wrap still needs it
    // afterwards.
    if (!packedPictureSize(bytes, width, height, error)) return nullptr;
    const uint32_t handle = backend->createPackedTexture(std::move(bytes), width, height, error);
    return handle ? wrap(handle, width, height, name) : nullptr;
}

Texture* Texture::wrap(uint32_t handle, int width, int height, const std::string& name) {
    auto* t = new (std::nothrow) Texture();
    if (!t) {
        // With no object to own the handle, no destructor would ever free it, so it is destroyed
        // here.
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
