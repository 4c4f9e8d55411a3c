#pragma once

#include "engine/core/Event.h"
#include "engine/render/Bitmap.h"

#include <memory>

namespace engine {

class World;

enum class Typeface { Body, Heading };
BOOST_DESCRIBE_ENUM(Typeface, Body, Heading)

/// One glyph of one font.
struct GlyphId {
    std::uint16_t font = 0;
    std::uint32_t index = 0;

    auto operator<=>(const GlyphId&) const = default;
};

/// Lengths are in ems.
struct ShapedGlyph {
    GlyphId id;
    /// The first character, within the run, that it stands for.
    int character = 0;
    float advance = 0;
    Vec2 offset{};
};

struct GlyphPicture {
    Bitmap bitmap;
    /// From the pen to the lower left corner, and the size to show it at, in ems.
    Rect place;
};

/// The typefaces and their fallbacks: `world.Get<Fonts>()`. A font's file is opened when a text first needs it.
class Fonts final : public Tracked {
public:
    explicit Fonts(World& world);
    ~Fonts() override;

    /// "NotoColorEmoji", "NotoSansSC" and "NotoSansJP", in the order in which they are asked for a missing glyph.
    const std::vector<std::string>& FallbackOrder() const { return mFallbackOrder; }
    void SetFallbackOrder(std::vector<std::string> names);
    Event<> OnFallbackOrderChanged;

    /// By the family name of its font, "Quicksand" or "Dosis", in any case.
    static std::optional<Typeface> TypefaceNamed(std::string_view family);

    std::vector<ShapedGlyph> Shape(std::u32string_view text, Typeface typeface);
    /// An emoji keeps its own colours and takes no outline.
    bool IsColored(GlyphId glyph) const;
    /// `growth` widens the shape on every side, in pixels.
    GlyphPicture Rasterize(GlyphId glyph, int pixelsPerEm, float growth);
    /// Changes with the font files and the library that rasterizes them, and only then.
    std::string Identity() const;

private:
    struct Library;

    std::uint16_t ChooseFont(std::u32string_view rest, Typeface typeface);
    void ShapeRun(std::u32string_view text, int from, int to, std::uint16_t font, std::vector<ShapedGlyph>& glyphs);

    std::unique_ptr<Library> mLibrary;
    std::vector<std::string> mFallbackOrder;
};

} // namespace engine
