/*
 * Holds a picture's size, its loader and the patches that wait for Device::Bind to upload them.
 */
#include "engine/render/Texture.h"

#include "engine/render/gl/Device.h"

namespace engine {

Texture::Texture(int width, int height) : mWidth(std::max(width, 1)), mHeight(std::max(height, 1)) {}

Texture::Texture(int width, int height, std::function<Bitmap()> load) : Texture(width, height)
{
    mLoad = std::move(load);
}

// Defined here because destroying mStorage needs the complete TextureStorage, which the header
// only declares.
Texture::~Texture() = default;

void Texture::Update(Bitmap patch, int x, int y)
{
    if (x < 0 || y < 0 || x + patch.width > mWidth || y + patch.height > mHeight)
        throw std::out_of_range("the patch does not fit the texture");
    if (patch.pixels.empty())
        return;
    // The frames of a video that nobody draws must not pile up.
    if (patch.width == mWidth && patch.height == mHeight)
        mPatches.clear();
    // Kept in order, since a later patch may cover an earlier one.
    mPatches.push_back({std::move(patch), x, y});
}

} // namespace engine
