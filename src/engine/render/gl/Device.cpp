/*
 * Keeps textures, meshes and a changing stream of flat triangles on the graphics device and issues
 * the draws. Storage is made when a texture or geometry is first needed and stays attached to it;
 * Upload does the same ahead of time for many pictures, decoding on several threads but calling GL
 * on the caller's thread alone. Many helpers act on whatever object is bound and leave their own
 * bound for the next step, so the order of calls matters. Pixels are stored premultiplied with the
 * bottom row first, which LevelsOf and Bind see to.
 */
#include "engine/render/gl/Device.h"

#include "engine/core/Log.h"

#include <thread>

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

constexpr int kSamples = 4;

// The values are the attribute locations that the vertex shaders have to use.
enum Attribute : GLuint { kPosition, kUv, kColor, kNormal, kTraits };

template <class Vertex>
void Describe(Attribute attribute, int components, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(attribute);
    // Types other than float are normalised, so a byte of 255 reaches the shader as 1. The offset
    // counts from the start of the bound vertex buffer.
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

// The vertex array remembers the index buffer and each attribute's vertex buffer, so it must be
// bound first, and drawing later needs only the layout. All three stay bound, which StorageOf
// relies on to add attributes and fill the buffers.
template <class Vertex>
void DescribeShared(const GeometryStorage& storage)
{
    glBindVertexArray(storage.layout);
    glBindBuffer(GL_ARRAY_BUFFER, storage.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, storage.indices);
    Describe<Vertex>(kPosition, 3, GL_FLOAT, offsetof(Vertex, position));
    Describe<Vertex>(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    Describe<Vertex>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

template <class T>
void Fill(GLenum buffer, const std::vector<T>& items, GLenum usage)
{
    glBufferData(buffer, GLsizeiptr(items.size() * sizeof(T)), items.data(), usage);
}

void SetWrap(GLint wrap)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Leaves the new texture bound, which Store needs for its uploads. Size and number of levels are
// fixed from here on.
Handle NewTexture(glm::ivec2 size, GLenum format, GLint filter, int levels = 1)
{
    Handle texture(Handle::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    // Blending between two levels would double the cost of every pixel without a GPU.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    SetWrap(GL_CLAMP_TO_EDGE);
    return texture;
}

// Attaches to the framebuffer bound at the time, so NewFramebuffer has to come first. Zero samples
// give plain storage.
Handle AttachRenderbuffer(GLenum attachment, GLenum format, glm::ivec2 size, int samples)
{
    Handle buffer(Handle::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

Handle NewFramebuffer()
{
    Handle framebuffer(Handle::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return framebuffer;
}

/// A picture's first draw waits for all the pictures of its view, so they are decoded side by side, this many at most.
constexpr unsigned kMostDecodingThreads = 8;

/// Premultiplied, and from the bottom row up.
Bitmap AsStored(Bitmap bitmap)
{
    for (Rgba8& pixel : bitmap.pixels)
        pixel = pixel.Premultiplied();
    // Swaps rows from the outside in. With 5 rows, 0 trades with 4 and 1 with 3, and the middle
    // one stays.
    for (int row = 0; row < bitmap.height / 2; ++row) {
        Rgba8* const top = &bitmap.At(0, row);
        std::swap_ranges(top, top + bitmap.width, &bitmap.At(0, bitmap.height - 1 - row));
    }
    return bitmap;
}

/// The next mipmap level. Without a GPU, the driver takes several times as long to make it.
Bitmap Halved(const Bitmap& whole)
{
    // A side of 1 stays 1, so a long, thin picture can go on shrinking in the other direction.
    Bitmap half = Bitmap::Filled(std::max(whole.width / 2, 1), std::max(whole.height / 2, 1), {});
    const auto mean = [](std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
        // Adding 2 rounds to the nearest value: 0, 0, 1 and 1 give 1. The sum is an int, so it
        // cannot overflow a byte. Averaging colours this way needs premultiplied pixels, or clear
        // ones would bleed their colour.
        return std::uint8_t((a + b + c + d + 2) / 4);
    };
    for (int y = 0; y < half.height; ++y) {
        const int row = y * whole.height / half.height;
        const Rgba8* const upper = &whole.At(0, row);
        const Rgba8* const lower = &whole.At(0, std::min(row + 1, whole.height - 1));
        Rgba8* const out = &half.At(0, y);
        for (int x = 0; x < half.width; ++x) {
            // For 5 columns halved to 2, this picks columns 0 and 2 with their right neighbours,
            // and the last column is left out.
            const int column = x * whole.width / half.width;
            const int next = std::min(column + 1, whole.width - 1);
            out[x] = {mean(upper[column].r, upper[next].r, lower[column].r, lower[next].r),
                      mean(upper[column].g, upper[next].g, lower[column].g, lower[next].g),
                      mean(upper[column].b, upper[next].b, lower[column].b, lower[next].b),
                      mean(upper[column].a, upper[next].a, lower[column].a, lower[next].a)};
        }
    }
    return half;
}

/// Calls `work` with each number below `count`, on up to `threads` threads at once, this one among them.
void RunSideBySide(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work)
{
    // Shared by all the threads; each increment hands out a number once, so a quick thread simply
    // takes more.
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t index; (index = next++) < count;)
            work(index);
    };
    // One fewer than the threads wanted, because the caller works too. Both counts must be at
    // least 1, or the subtraction would wrap round. Declared last, the helpers are joined on
    // return before the counter and the lambda they refer to are gone.
    std::vector<std::jthread> helpers(std::min<std::size_t>(threads, count) - 1);
    for (std::jthread& helper : helpers)
        helper = std::jthread(takeTurns);
    takeTurns();
}

// Writes into the texture bound at the time; x and y count from the lower left.
void UploadLevel(const Bitmap& stored, int level, int x = 0, int y = 0)
{
    glTexSubImage2D(GL_TEXTURE_2D, level, x, y, stored.width, stored.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    stored.pixels.data());
}

} // namespace

Handle::Handle(Kind kind) : mKind(kind)
{
    switch (kind) {
    case Kind::Texture:
        glGenTextures(1, &mName);
        break;
    case Kind::Buffer:
        glGenBuffers(1, &mName);
        break;
    case Kind::VertexArray:
        glGenVertexArrays(1, &mName);
        break;
    case Kind::Framebuffer:
        glGenFramebuffers(1, &mName);
        break;
    case Kind::Renderbuffer:
        glGenRenderbuffers(1, &mName);
        break;
    case Kind::Program:
        mName = glCreateProgram();
        break;
    }
}

// Takes its argument by value: after the swap, other holds the old object and deletes it on
// return.
Handle& Handle::operator=(Handle other) noexcept
{
    std::swap(mKind, other.mKind);
    std::swap(mName, other.mName);
    return *this;
}

Handle::~Handle()
{
    // Zero means that the handle owns nothing.
    if (mName == 0)
        return;
    switch (mKind) {
    case Kind::Texture:
        glDeleteTextures(1, &mName);
        break;
    case Kind::Buffer:
        glDeleteBuffers(1, &mName);
        break;
    case Kind::VertexArray:
        glDeleteVertexArrays(1, &mName);
        break;
    case Kind::Framebuffer:
        glDeleteFramebuffers(1, &mName);
        break;
    case Kind::Renderbuffer:
        glDeleteRenderbuffers(1, &mName);
        break;
    case Kind::Program:
        glDeleteProgram(mName);
        break;
    }
}

void Target::Prepare(glm::ivec2 wantedSize, Format format)
{
    // Only the size is compared, so a target has to be given the same format each time.
    if (size == wantedSize)
        return;
    size = wantedSize;
    // Stays bound, as the attachments below go to the bound framebuffer. Assigning the new handles
    // deletes the old objects.
    framebuffer = NewFramebuffer();
    const int samples = format == Format::Multisampled ? kSamples : 0;
    if (samples > 0) {
        color = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    } else {
        // Integer textures cannot be filtered, hence GL_NEAREST for the single channel.
        color = format == Format::OneChannel ? NewTexture(size, GL_R16UI, GL_NEAREST)
                                             : NewTexture(size, GL_RGBA8, GL_LINEAR);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    }
    // Depth takes the same sample count as colour; a framebuffer with mixed counts would be
    // incomplete.
    if (format == Format::ColorAndDepth || format == Format::Multisampled)
        depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
}

Device::Device()
{
    // The layout is described once. UploadStream later refills the same buffers, so it stays
    // valid.
    DescribeShared<FlatVertex>(mStream);
}

// Prepares all the pixels of a texture without touching GL, since Upload runs it on helper
// threads.
Device::Levels Device::LevelsOf(const Texture& texture)
{
    const glm::ivec2 size(texture.mWidth, texture.mHeight);
    // Taking the loader out ensures that it runs at most once and frees what it holds when this
    // returns.
    const std::function<Bitmap()> load = std::exchange(texture.mLoad, nullptr);
    Levels levels;
    if (!load) {
        // Clear pixels read the same either way up, premultiplied or not.
        levels.bitmaps.push_back(Bitmap::Filled(size.x, size.y, {0, 0, 0, 0}));
        return levels;
    }
    Bitmap bitmap;
    try {
        bitmap = load();
    } catch (...) {
        // Kept for Store, because an exception that left a helper thread would end the program.
        levels.failure = std::current_exception();
    }
    // The storage is made for the texture's stated size, so a picture of any other size is
    // replaced by a clear one.
    if (bitmap.width != size.x || bitmap.height != size.y)
        bitmap = Bitmap::Filled(size.x, size.y, {0, 0, 0, 0});
    levels.bitmaps.push_back(AsStored(std::move(bitmap)));
    // Goes down to a single pixel: a longer side of 300 needs 9 levels, namely 300, 150, 75, 37,
    // 18, 9, 4, 2 and 1.
    while (levels.bitmaps.size() < std::size_t(std::bit_width(unsigned(std::max(size.x, size.y)))))
        levels.bitmaps.push_back(Halved(levels.bitmaps.back()));
    return levels;
}

// Must run on the thread that owns the GL context. A failure caught during decoding is raised
// again here.
TextureStorage& Device::Store(const Texture& texture, Levels levels)
{
    if (levels.failure)
        Guarded("Loading a picture", [&] { std::rethrow_exception(levels.failure); });
    const glm::ivec2 size(texture.mWidth, texture.mHeight);
    texture.mStorage = std::make_unique<TextureStorage>();
    texture.mStorage->target = {.size = size,
                                .color = NewTexture(size, GL_RGBA8, GL_LINEAR, int(levels.bitmaps.size()))};
    for (std::size_t level = 0; level < levels.bitmaps.size(); ++level)
        UploadLevel(levels.bitmaps[level], int(level));
    return *texture.mStorage;
}

// A texture that Upload has not prepared is decoded here, while the caller waits.
TextureStorage& Device::StorageOf(const Texture& texture)
{
    return texture.mStorage ? *texture.mStorage : Store(texture, LevelsOf(texture));
}

void Device::Upload(std::vector<const Texture*> textures)
{
    // Textures without a loader have nothing to decode and are left for StorageOf.
    std::erase_if(textures, [](const Texture* texture) { return texture->mStorage || !texture->mLoad; });
    // Sorting brings duplicates together for unique. The same texture on two threads would have
    // both of them taking its loader.
    std::ranges::sort(textures);
    textures.erase(std::ranges::unique(textures).begin(), textures.end());
    // In batches, so that the pixels of all of them need not be held at once.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostDecodingThreads);
    for (std::size_t first = 0; first < textures.size(); first += threads) {
        const std::span batch =
            std::span(textures).subspan(first, std::min<std::size_t>(threads, textures.size() - first));
        std::vector<Levels> levels(batch.size());
        RunSideBySide(batch.size(), threads, [&](std::size_t index) { levels[index] = LevelsOf(*batch[index]); });
        for (std::size_t index = 0; index < batch.size(); ++index)
            Store(*batch[index], std::move(levels[index]));
    }
}

void Device::Bind(const Texture& texture, bool repeats)
{
    TextureStorage& storage = StorageOf(texture);
    glBindTexture(GL_TEXTURE_2D, storage.target.color);
    // Patches count y from the top but the texture from the bottom: in a height of 100, a patch 20
    // high at y = 10 goes to 100 - 10 - 20 = 70. They change level 0 alone, the only one that a
    // texture without a loader has.
    for (const Texture::Patch& patch : std::exchange(texture.mPatches, {}))
        UploadLevel(AsStored(patch.bitmap), 0, patch.x, texture.mHeight - patch.y - patch.bitmap.height);
    // The wrap mode belongs to the texture, so it is set only when it differs from the last use.
    if (std::exchange(storage.repeats, repeats) != repeats)
        SetWrap(repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

const Target& Device::TargetOf(const Texture& texture)
{
    Target& target = StorageOf(texture).target;
    // Made on first use, as most textures are only read. It draws into the same colour texture
    // that Bind hands out.
    if (!target.framebuffer) {
        target.framebuffer = NewFramebuffer();
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
        target.depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, target.size, 0);
    }
    return target;
}

const GeometryStorage& Device::StorageOf(const Geometry& geometry)
{
    // Filled once; later changes to the geometry's vertices or indices do not reach the device.
    if (!geometry.storage) {
        geometry.storage = std::make_shared<GeometryStorage>();
        DescribeShared<MeshVertex>(*geometry.storage);
        Describe<MeshVertex>(kNormal, 3, GL_FLOAT, offsetof(MeshVertex, normal));
        // Reads four bytes in a row from glow on, so the fields that follow it in MeshVertex must
        // keep their order and type.
        Describe<MeshVertex>(kTraits, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, glow));
        Fill(GL_ARRAY_BUFFER, geometry.vertices, GL_STATIC_DRAW);
        std::vector<std::uint32_t> indices = geometry.indices;
        // The corners of a triangle agree on this, so each stays whole.
        const auto plain = std::ranges::stable_partition(
            indices, [&geometry](std::uint32_t index) { return geometry.vertices[index].outlined != 0; });
        // Outlined triangles now come first, so DrawOutlined can draw a prefix of the same buffer:
        // 4 outlined triangles out of 10 make this 12.
        geometry.storage->outlinedIndices = indices.size() - plain.size();
        Fill(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
        // The small margin keeps coordinates that rounding has pushed just over 1 from counting as
        // repeats.
        geometry.storage->repeatsTexture = std::ranges::any_of(
            geometry.vertices, [](const MeshVertex& vertex) { return std::max(vertex.uv.x, vertex.uv.y) > 1.01f; });
    }
    return *geometry.storage;
}

void Device::UploadStream(const std::vector<FlatVertex>& vertices, const std::vector<std::uint32_t>& indices)
{
    glBindVertexArray(mStream.layout);
    // The vertex array does not restore this binding, though it does restore the index buffer's,
    // so only this one is bound by hand.
    glBindBuffer(GL_ARRAY_BUFFER, mStream.vertices);
    Fill(GL_ARRAY_BUFFER, vertices, GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STREAM_DRAW);
}

void Device::DrawStream(std::uint32_t firstIndex, std::uint32_t indexCount)
{
    glBindVertexArray(mStream.layout);
    // GL wants the start in bytes: index 6 is byte 24.
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++stats.draws;
    stats.triangles += int(indexCount / 3);
}

void Device::Draw(const Geometry& geometry)
{
    glBindVertexArray(StorageOf(geometry).layout);
    // Draws every triangle, outlined ones included; their order in the buffer differs from
    // geometry.indices but the count is the same.
    glDrawElements(GL_TRIANGLES, GLsizei(geometry.indices.size()), GL_UNSIGNED_INT, nullptr);
    ++stats.draws;
    stats.triangles += int(geometry.indices.size() / 3);
}

void Device::DrawOutlined(const Geometry& geometry)
{
    const GeometryStorage& storage = StorageOf(geometry);
    if (storage.outlinedIndices == 0)
        return;
    glBindVertexArray(storage.layout);
    glDrawElements(GL_TRIANGLES, GLsizei(storage.outlinedIndices), GL_UNSIGNED_INT, nullptr);
    ++stats.draws;
    stats.triangles += int(storage.outlinedIndices / 3);
}

// Draws one triangle with no vertex data, so the vertex shader has to work out the corners by
// itself. A vertex array is bound even so, to keep the attributes of earlier layouts out of the
// draw.
void Device::DrawCover()
{
    glBindVertexArray(mNoVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.draws;
    ++stats.triangles;
}

} // namespace engine::gl
