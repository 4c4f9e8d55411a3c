#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/text/GlyphCache.h"

#include <unordered_map>

namespace engine {

/// The pictures of the glyphs in use, in one texture.
class GlyphAtlas final : public Tracked {
public:
    struct Entry {
        /// From the pen, in ems; empty for a glyph with nothing to show.
        Rect place;
        Rect uv;
    };

    explicit GlyphAtlas(World& world);
    ~GlyphAtlas() override;

    /// The growth, in ems, widens the glyph on every side.
    Entry Find(GlyphId glyph, float pixelsPerEm, float growth);
    const Texture& GetTexture() const { return *mTexture; }

    /// A glyph did not fit, and was left out.
    bool IsFull() const { return mFull; }
    /// Forgets every glyph, and goes on at its largest size.
    void StartOver();

private:
    Entry Add(GlyphPicture picture);

    Fonts& mFonts;
    GlyphCache mCache;
    std::unique_ptr<Texture> mTexture;
    std::unordered_map<std::uint64_t, Entry> mEntries;
    glm::ivec2 mCursor{};
    int mShelfHeight = 0;
    bool mFull = false;
};

} // namespace engine
