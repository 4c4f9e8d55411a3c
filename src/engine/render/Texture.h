#pragma once

#include "engine/render/Bitmap.h"

#include <functional>
#include <memory>

namespace engine {

namespace gl {
class Device;
struct TextureStorage;
} // namespace gl

/// A picture that can be drawn. Its pixels go to the graphics device when it is first drawn, and never in a run that
/// draws nothing. The texture coordinate (0, 0) is the lower left corner.
class Texture {
public:
    /// A clear picture, to be filled by `Update` or drawn into by a camera.
    Texture(int width, int height);
    /// A picture that never changes and stays smooth when drawn small. `load` is called at most once.
    Texture(int width, int height, std::function<Bitmap()> load);
    ~Texture();

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    Vec2 Size() const { return {mWidth, mHeight}; }
    /// The texture coordinate of a point given in pixels from the top left, as in a `Bitmap`.
    Vec2 UvAt(Vec2 pixel) const { return {pixel.x / float(mWidth), 1 - pixel.y / float(mHeight)}; }

    /// Replaces the pixels from (x, y), counted from the top left. The patch must fit.
    void Update(Bitmap patch, int x = 0, int y = 0);

private:
    friend class gl::Device;

    struct Patch {
        Bitmap bitmap;
        int x;
        int y;
    };

    int mWidth;
    int mHeight;
    mutable std::function<Bitmap()> mLoad;
    mutable std::vector<Patch> mPatches;
    mutable std::unique_ptr<gl::TextureStorage> mStorage;
};

} // namespace engine
