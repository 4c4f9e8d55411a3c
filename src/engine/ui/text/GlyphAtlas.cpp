/*
 * Packs glyph pictures into one texture, shelf after shelf, and hands out where they lie. A lookup
 * rounds the size and the growth, so that near requests share one picture, which comes from the
 * last run's cache or else from the fonts. When a glyph does not fit, it gets an empty entry and a
 * flag goes up; after starting over, glyphs must be looked up again, since their old places are
 * gone.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "engine/device/Application.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 2048;
/// Glyphs land between pixels, and stay crisp there when they are cut finer than they are shown.
constexpr float kOversampling = 1.5f;
constexpr float kSizesPerOctave = 4;
constexpr float kSmallestEmPixels = 12;
constexpr float kLargestEmPixels = 192;
constexpr float kGrowthStepsPerPixel = 4;
constexpr std::string_view kCacheFile = "glyphs";

std::filesystem::path CacheFileOf(World& world)
{
    const std::filesystem::path& folder = world.Get<Application>().CacheFolder();
    return folder.empty() ? folder : folder / kCacheFile;
}

} // namespace

GlyphAtlas::GlyphAtlas(World& world)
    : mFonts(world.Get<Fonts>()),
      mCache(CacheFileOf(world), mFonts.Identity()),
      mTexture(std::make_unique<Texture>(kFirstSide, kFirstSide))
{}

GlyphAtlas::~GlyphAtlas()
{
    mCache.Save();
}

GlyphAtlas::Entry GlyphAtlas::Find(GlyphId glyph, float pixelsPerEm, float growth)
{
    const float wanted = std::clamp(pixelsPerEm * kOversampling, kSmallestEmPixels, kLargestEmPixels);
    // Rounds to quarter octaves: 20 pixels per em are cut at 30, whose logarithm 4.91 becomes 5,
    // so 32. The largest result is 181, which fits the key's eight bits.
    const auto size = std::uint8_t(std::exp2(std::round(std::log2(wanted) * kSizesPerOctave) / kSizesPerOctave));
    const auto steps = std::uint8_t(std::clamp(std::round(growth * size * kGrowthStepsPerPixel), 0.0f, 255.0f));
    const std::uint64_t key = std::uint64_t(glyph.index) << 32 | std::uint32_t(glyph.font) << 16 | size << 8 | steps;
    const auto [entry, isNew] = mEntries.try_emplace(key);
    if (isNew) {
        std::optional<GlyphPicture> picture = mCache.Find(key);
        if (!picture)
            picture = mFonts.Rasterize(glyph, size, steps / kGrowthStepsPerPixel);
        // Pictures found in the cache are kept too, or the next save would drop them.
        mCache.Keep(key, *picture);
        entry->second = Add(std::move(*picture));
    }
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(GlyphPicture picture)
{
    const glm::ivec2 size{picture.bitmap.width, picture.bitmap.height};
    if (size.x == 0)
        return {};
    // The shelf is full, so the next one starts below its tallest picture.
    if (mCursor.x + size.x > mTexture->Width())
        mCursor = {0, mCursor.y + std::exchange(mShelfHeight, 0)};
    if (mCursor.y + size.y > mTexture->Height()) {
        mFull = true;
        return {};
    }
    const Rect uv{mTexture->UvAt({mCursor.x, mCursor.y + size.y}), Vec2(size) / mTexture->Size()};
    mTexture->Update(std::move(picture.bitmap), mCursor.x, mCursor.y);
    mCursor.x += size.x;
    mShelfHeight = std::max(mShelfHeight, size.y);
    return {picture.place, uv};
}

void GlyphAtlas::StartOver()
{
    mTexture = std::make_unique<Texture>(kLargestSide, kLargestSide);
    mEntries.clear();
    mCursor = {};
    mShelfHeight = 0;
    mFull = false;
}

} // namespace engine
