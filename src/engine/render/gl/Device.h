#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/RenderSystem.h"

namespace engine::gl {

/// Owns the name of one OpenGL object.
class Handle {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    Handle() = default;
    explicit Handle(Kind kind);
    Handle(Handle&& other) noexcept : mKind(other.mKind), mName(std::exchange(other.mName, 0)) {}
    Handle& operator=(Handle other) noexcept;
    ~Handle();

    operator unsigned() const { return mName; }

private:
    Kind mKind = Kind::Texture;
    unsigned mName = 0;
};

/// Something to draw into. With no framebuffer it is the window.
struct Target {
    enum class Format { Color, ColorAndDepth, Multisampled, OneChannel };

    glm::ivec2 size{};
    Handle framebuffer;
    /// A texture, unless multisampled.
    Handle color;
    Handle depth;

    /// Makes the target anew unless it has that size already. Leaves any framebuffer and texture bound.
    void Prepare(glm::ivec2 wantedSize, Format format);
};

struct TextureStorage {
    /// For a texture that no camera draws into, only its colour exists.
    Target target;
    bool repeats = false;
};

struct GeometryStorage {
    Handle layout{Handle::Kind::VertexArray};
    Handle vertices{Handle::Kind::Buffer};
    Handle indices{Handle::Kind::Buffer};
    bool repeatsTexture = false;
    /// The outlined triangles are uploaded first, and this many indices are theirs.
    std::size_t outlinedIndices = 0;
};

/// Uploads textures and triangles, draws them and counts the draws. Colours on the device are premultiplied.
class Device {
public:
    RenderStats stats;

    Device();

    /// Decodes those of the pictures that are not on the device yet side by side, and stores them.
    void Upload(std::vector<const Texture*> textures);
    void Bind(const Texture& texture, bool repeats);
    const Target& TargetOf(const Texture& texture);
    const GeometryStorage& StorageOf(const Geometry& geometry);

    void UploadStream(const std::vector<FlatVertex>& vertices, const std::vector<std::uint32_t>& indices);
    void DrawStream(std::uint32_t firstIndex, std::uint32_t indexCount);
    void Draw(const Geometry& geometry);
    /// Only the triangles that have an outline; with none, there is no draw.
    void DrawOutlined(const Geometry& geometry);
    /// One triangle that covers the viewport, for a shader that needs no vertices.
    void DrawCover();

private:
    /// The pixels of each level of a picture, as they are stored. What loading the picture threw leaves it clear.
    struct Levels {
        std::vector<Bitmap> bitmaps;
        std::exception_ptr failure;
    };

    /// Takes the picture's pixels from it, and touches nothing else, so that pictures can be read side by side.
    static Levels LevelsOf(const Texture& texture);
    TextureStorage& Store(const Texture& texture, Levels levels);
    TextureStorage& StorageOf(const Texture& texture);

    GeometryStorage mStream;
    Handle mNoVertices{Handle::Kind::VertexArray};
};

} // namespace engine::gl
