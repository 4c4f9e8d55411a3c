/*
 * Chooses fonts for text, shapes it with HarfBuzz and draws glyphs with FreeType. Shape splits the
 * text where ChooseFont's answer changes and sends each run through ShapeRun, whose glyphs carry
 * the font's index in kFontFiles. Rasterize takes such a glyph back and returns a picture with its
 * box in ems, through a separate path for colour emoji. Library opens each font on first use, once
 * for either library, and both sides must use the same file and face, because glyph numbers mean
 * nothing outside it.
 */
#include "engine/ui/text/Fonts.h"

#include "engine/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H
#include <hb.h>
#include <unicode/uchar.h>

namespace engine {

// Makes a C library's release function part of the pointer's type, so an Owned pointer needs no
// stored deleter.
template <auto Free>
struct FreedBy {
    void operator()(auto* held) const { Free(held); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreedBy<Free>>;

namespace {

struct FontFile {
    std::string_view name;
    const char* path;
    int faceIndex;
};

/// The typefaces come first, in the order of their enumeration. The packages of packages.txt install all of these.
constexpr FontFile kFontFiles[] = {
    {"Quicksand", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", 0},
    {"Dosis", "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf", 0},
    {"NotoColorEmoji", "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", 0},
    {"NotoSansSC", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2},
    {"NotoSansJP", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 0},
};
// An index into kFontFiles. It also marks where the typefaces end and the default fallbacks begin,
// so the table cannot be reordered without it.
constexpr std::uint16_t kEmojiFont = 2;
constexpr char32_t kZeroWidthJoiner = 0x200d;
constexpr char32_t kEmojiSelector = 0xfe0f;
/// Clear pixels around a glyph, so that filtering never reaches its neighbour.
constexpr int kMargin = 2;
// FreeType measures the pen's radius in 64ths of a pixel, so a growth of 1.5 becomes 96.
constexpr float kFixedPointOne = 64;

/// It belongs with the character before it, and must be shaped in the same font.
bool ContinuesCluster(char32_t character)
{
    return character == kZeroWidthJoiner || u_hasBinaryProperty(UChar32(character), UCHAR_GRAPHEME_EXTEND) ||
           u_hasBinaryProperty(UChar32(character), UCHAR_EMOJI_MODIFIER);
}

GlyphPicture BlankPicture(glm::ivec2 size, Vec2 topLeft, int pixelsPerEm)
{
    const glm::ivec2 padded = size + 2 * kMargin;
    // `topLeft` counts pixels from the glyph's origin with y upwards, while the box starts at its
    // bottom left. A size of 10 by 12 at (1, 9) gives a padded 14 by 16 with its corner at (-1,
    // -5).
    const Vec2 corner = topLeft - Vec2(kMargin, size.y + kMargin);
    // White with no alpha: coverage then needs to write alpha only, and filtering at the edge does
    // not darken the glyph.
    return {Bitmap::Filled(padded.x, padded.y, {255, 255, 255, 0}),
            {corner / float(pixelsPerEm), Vec2(padded) / float(pixelsPerEm)}};
}

/// The average of a block of premultiplied BGRA pixels.
Rgba8 Average(const FT_Bitmap& source, glm::ivec2 from, glm::ivec2 to)
{
    Vec4 sum{};
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const unsigned char* pixel = source.buffer + y * source.pitch + x * 4;
            sum += Vec4(pixel[2], pixel[1], pixel[0], pixel[3]);
        }
    }
    // Dividing by the summed alpha undoes the premultiplication, so clear pixels lower the alpha
    // but not the colour. One opaque red and one clear pixel average to full red at alpha 0.5. The
    // lower limit of 1 avoids dividing by zero in an empty block.
    const Vec3 color = Vec3(sum) / std::max(sum.a, 1.0f);
    return Rgba8::From({color.r, color.g, color.b, sum.a / 255 / float((to.x - from.x) * (to.y - from.y))});
}

GlyphPicture RasterizeEmoji(FT_Face face, std::uint32_t index, int pixelsPerEm)
{
    // FreeType functions return 0 on success. Size 0 is the first of the bitmap sizes stored in
    // the font.
    if (FT_Select_Size(face, 0) || FT_Load_Glyph(face, index, FT_LOAD_COLOR) ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
        return {};
    const FT_Bitmap& source = face->glyph->bitmap;
    // Pictures are only ever reduced. If more pixels are asked for than the font holds, the stored
    // size is used, and the box in ems stays right. This also ensures that every block averaged
    // below has at least one pixel.
    pixelsPerEm = std::min<int>(pixelsPerEm, face->size->metrics.y_ppem);
    const float scale = float(pixelsPerEm) / face->size->metrics.y_ppem;
    const glm::ivec2 whole(source.width, source.rows);
    const glm::ivec2 size = Vec2(whole) * scale;
    GlyphPicture picture =
        BlankPicture(size, Vec2(face->glyph->bitmap_left, face->glyph->bitmap_top) * scale, pixelsPerEm);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const glm::ivec2 at{x, y};
            // Neighbouring blocks share their limits, so no source pixel is skipped or used twice.
            // Reducing 10 pixels to 3 takes 0 to 3, 3 to 6 and 6 to 10.
            picture.bitmap.At(x + kMargin, y + kMargin) = Average(source, at * whole / size, (at + 1) * whole / size);
        }
    }
    return picture;
}

/// Paints a glyph's coverage into a picture whose top left pixel, inside the margin, lies at `topLeft`.
void Stamp(const FT_BitmapGlyphRec& glyph, glm::ivec2 topLeft, Bitmap& target)
{
    // FreeType's `top` grows upwards and bitmap rows run downwards, hence the reversed subtraction
    // for y. With topLeft (-1, 10), a glyph at left 0 and top 9 starts at (3, 3), margin included.
    const glm::ivec2 start = glm::ivec2(glyph.left - topLeft.x, topLeft.y - glyph.top) + kMargin;
    for (int y = 0; y < int(glyph.bitmap.rows); ++y) {
        for (int x = 0; x < int(glyph.bitmap.width); ++x) {
            // Clamping keeps each write inside the target even if this glyph reaches past the
            // picture.
            std::uint8_t& alpha =
                target.At(std::clamp(start.x + x, 0, target.width - 1), std::clamp(start.y + y, 0, target.height - 1))
                    .a;
            // Coverage adds up and stops at 255, so 200 and 100 give 255 instead of wrapping
            // round.
            alpha = std::uint8_t(std::min(alpha + glyph.bitmap.buffer[y * glyph.bitmap.pitch + x], 255));
        }
    }
}

/// The loaded glyph's coverage or, with a stroker, that of a pen drawn along its outline.
Owned<FT_GlyphRec, FT_Done_Glyph> Cover(FT_Face face, FT_Stroker stroker)
{
    FT_Glyph glyph = nullptr;
    // Works on a copy of the glyph, so the face's loaded glyph stays usable for a second call. The
    // `true` arguments let each step free the glyph it replaces. The chain stops at the first
    // error, and the result is then null.
    const bool failed = FT_Get_Glyph(face->glyph, &glyph) || (stroker && FT_Glyph_Stroke(&glyph, stroker, true)) ||
                        FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
    if (failed)
        FT_Done_Glyph(std::exchange(glyph, nullptr));
    return Owned<FT_GlyphRec, FT_Done_Glyph>(glyph);
}

} // namespace

struct Fonts::Library {
    Library()
    {
        FT_Library library = nullptr;
        FT_Stroker pen = nullptr;
        if (FT_Init_FreeType(&library) || FT_Stroker_New(library, &pen))
            throw std::runtime_error("the font library cannot start");
        freeType.reset(library);
        stroker.reset(pen);
    }

    /// A font whose file is missing has no glyphs.
    hb_font_t* Shaper(std::uint16_t font)
    {
        if (!shapers[font]) {
            // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so
            // both local owners may let go here. The shaper is stored even when the file is
            // unreadable, so the error is logged once.
            const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(kFontFiles[font].path));
            if (hb_blob_get_length(blob.get()) == 0)
                Log::Error("{}: the font cannot be read", kFontFiles[font].path);
            const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), kFontFiles[font].faceIndex));
            shapers[font].reset(hb_font_create(face.get()));
        }
        return shapers[font].get();
    }

    bool Has(std::uint16_t font, char32_t character)
    {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(Shaper(font), character, &glyph);
    }

    FT_Face Face(std::uint16_t font)
    {
        FT_Face face = nullptr;
        // Unlike a shaper, a face that fails to open is not remembered: the result is null, and
        // the next call tries again.
        if (!faces[font] && !FT_New_Face(freeType.get(), kFontFiles[font].path, kFontFiles[font].faceIndex, &face))
            faces[font].reset(face);
        return faces[font].get();
    }

    // Must stay above the stroker and the faces. Members are destroyed in reverse order, and those
    // two have to be released before the library they came from.
    Owned<FT_LibraryRec_, FT_Done_FreeType> freeType;
    Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
    std::array<Owned<FT_FaceRec, FT_Done_Face>, std::size(kFontFiles)> faces;
    std::array<Owned<hb_font_t, hb_font_destroy>, std::size(kFontFiles)> shapers;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

Fonts::Fonts(World&) : mLibrary(std::make_unique<Library>())
{
    // By default every font from the emoji font onwards is a fallback, in the order of the table.
    for (const FontFile& file : std::span(kFontFiles).subspan(kEmojiFont))
        mFallbackOrder.emplace_back(file.name);
}

Fonts::~Fonts() = default;

void Fonts::SetFallbackOrder(std::vector<std::string> names)
{
    // `names` is copied in, not moved, so it can still be compared with the old order. The new
    // order is in place before the event, so handlers that reshape text already use it.
    if (std::exchange(mFallbackOrder, names) != names)
        OnFallbackOrderChanged.Raise();
}

std::optional<Typeface> Fonts::TypefaceNamed(std::string_view family)
{
    // Only the two typefaces can be found by name, in upper or lower case; the name of a fallback
    // font gives nothing.
    for (const Typeface typeface : {Typeface::Body, Typeface::Heading}) {
        const std::string_view name = kFontFiles[int(typeface)].name;
        if (std::ranges::equal(family, name, [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
            return typeface;
    }
    return std::nullopt;
}

// A run is shaped when the wanted font changes, and the last one after the loop. Three letters and
// an emoji give the runs 0 to 3 and 3 to 4. If the first character already wants a font other than
// 0, the run before it is empty and ShapeRun ignores it.
std::vector<ShapedGlyph> Fonts::Shape(std::u32string_view text, Typeface typeface)
{
    std::vector<ShapedGlyph> glyphs;
    int start = 0;
    std::uint16_t font = 0;
    for (int i = 0; i < int(text.size()); ++i) {
        // Marks, modifiers and whatever follows a joiner stay in the current run, since a font can
        // only combine characters that it shapes together.
        if (i > 0 && (ContinuesCluster(text[i]) || text[i - 1] == kZeroWidthJoiner))
            continue;
        const std::uint16_t wanted = ChooseFont(text.substr(i), typeface);
        if (wanted != font)
            ShapeRun(text, std::exchange(start, i), i, std::exchange(font, wanted), glyphs);
    }
    ShapeRun(text, start, int(text.size()), font, glyphs);
    return glyphs;
}

std::uint16_t Fonts::ChooseFont(std::u32string_view rest, Typeface typeface)
{
    const auto own = std::uint16_t(typeface);
    // The selector asks for the colour form, so the emoji font wins even when the typeface has the
    // character.
    if (rest.size() > 1 && rest[1] == kEmojiSelector && mLibrary->Has(kEmojiFont, rest[0]))
        return kEmojiFont;
    // Spaces and control characters never cause a change of font, even if the typeface lacks them.
    if (rest[0] <= U' ' || mLibrary->Has(own, rest[0]))
        return own;
    for (const std::string& name : mFallbackOrder) {
        // An unknown name yields the table's size as its index and is passed over.
        const auto font = std::uint16_t(std::ranges::find(kFontFiles, name, &FontFile::name) - kFontFiles);
        if (font < std::size(kFontFiles) && mLibrary->Has(font, rest[0]))
            return font;
    }
    // No font has the character, so the typeface shows its own sign for a missing glyph.
    return own;
}

void Fonts::ShapeRun(std::u32string_view text, int from, int to, std::uint16_t font, std::vector<ShapedGlyph>& glyphs)
{
    if (from == to)
        return;
    hb_buffer_t* buffer = mLibrary->buffer.get();
    hb_buffer_clear_contents(buffer);
    // HarfBuzz gets the whole text and a range within it. It can then see the context on both
    // sides, and the clusters it reports are positions in the whole text, not in the run.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), int(text.size()), from, to - from);
    // Set before the guess, which fills in only what is still unset, so text always runs left to
    // right.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    // A caret must be able to stand between any two letters.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_font_t* shaper = mLibrary->Shaper(font);
    hb_shape(shaper, buffer, &noLigatures, 1);

    // A new HarfBuzz font measures in the face's design units. Dividing turns them into ems: an
    // advance of 500 at 1000 units per em is 0.5.
    const auto unitsPerEm = float(hb_face_get_upem(hb_font_get_face(shaper)));
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({{font, infos[i].codepoint},
                          int(infos[i].cluster),
                          float(places[i].x_advance) / unitsPerEm,
                          Vec2(places[i].x_offset, places[i].y_offset) / unitsPerEm});
    }
}

bool Fonts::IsColored(GlyphId glyph) const
{
    return glyph.font == kEmojiFont;
}

// `growth` is the outline's reach in pixels, and colour glyphs ignore it. An empty picture comes
// back if the font or glyph cannot be loaded, and also for glyphs without ink, such as a space.
GlyphPicture Fonts::Rasterize(GlyphId glyph, int pixelsPerEm, float growth)
{
    const FT_Face face = mLibrary->Face(glyph.font);
    if (face && IsColored(glyph))
        return RasterizeEmoji(face, glyph.index, pixelsPerEm);
    if (!face || FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) || FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING))
        return {};
    const FT_Stroker stroker = growth > 0 ? mLibrary->stroker.get() : nullptr;
    if (stroker)
        FT_Stroker_Set(stroker, FT_Fixed(growth * kFixedPointOne), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
    // The grown shape is made first because it reaches furthest and so decides the size of the
    // picture.
    const auto widest = Cover(face, stroker);
    const auto* outer = reinterpret_cast<const FT_BitmapGlyphRec*>(widest.get());
    if (!outer || outer->bitmap.width == 0)
        return {};
    const glm::ivec2 topLeft{outer->left, outer->top};
    GlyphPicture picture = BlankPicture({outer->bitmap.width, outer->bitmap.rows}, topLeft, pixelsPerEm);
    Stamp(*outer, topLeft, picture.bitmap);
    // The pen covers just a band along the outline. The body is added to fill the middle, which
    // would otherwise stay hollow in thick glyphs.
    if (stroker) {
        if (const auto body = Cover(face, nullptr))
            Stamp(*reinterpret_cast<const FT_BitmapGlyphRec*>(body.get()), topLeft, picture.bitmap);
    }
    return picture;
}

std::string Fonts::Identity() const
{
    FT_Int major = 0;
    FT_Int minor = 0;
    FT_Int patch = 0;
    FT_Library_Version(mLibrary->freeType.get(), &major, &minor, &patch);
    std::string identity = fmt::format("FreeType {}.{}.{}\n", major, minor, patch);
    for (const FontFile& file : kFontFiles) {
        std::error_code error;
        const auto size = std::filesystem::file_size(file.path, error);
        const auto changed = std::filesystem::last_write_time(file.path, error).time_since_epoch().count();
        // The text changes with the FreeType version and with any font file's path, face, size or
        // time of change. A file that cannot be examined counts as 0 for both numbers.
        identity += fmt::format("{} {} {} {}\n", file.path, file.faceIndex, error ? 0 : size, error ? 0 : changed);
    }
    return identity;
}

} // namespace engine
