/*
 * Stores glyph pictures in a binary file between runs. The constructor parses the file into one
 * map, which lookups read; pictures in use collect in a second map, and saving writes that one, so
 * glyphs that went unused drop out. The file holds a magic line, the length and text of the
 * identity, then the entries up to its end, with numbers as they lie in memory. Writer and parser
 * must agree on this order field by field.
 */
#include "engine/ui/text/GlyphCache.h"

#include "engine/core/Files.h"

#include <cstring>

namespace engine {
namespace {

constexpr std::string_view kMagic = "Tumblewick glyphs 1\n";
/// A glyph is white but for its edge, unless it is an emoji, so most keep only their alpha.
enum class Channels : std::uint8_t { Alpha, All };
// Keeping and parsing share this limit, so a written file is not refused for its sizes, which also
// fit the 16 bits they are stored in.
constexpr int kLargestSide = 1024;

template <class T>
void Put(std::string& bytes, T value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// Reads from the front of the bytes, and goes empty for good at the first thing that does not fit.
class Reader {
public:
    explicit Reader(std::string_view bytes) : mBytes(bytes) {}

    bool IsDamaged() const { return mDamaged; }
    bool IsAtEnd() const { return mBytes.empty(); }

    std::string_view Take(std::size_t count)
    {
        // Once damaged, later reads yield nothing and numbers read as zero, so callers may check
        // after a whole entry.
        if (mDamaged || count > mBytes.size()) {
            mDamaged = true;
            return {};
        }
        const std::string_view taken = mBytes.substr(0, count);
        mBytes.remove_prefix(count);
        return taken;
    }

    template <class T>
    T Get()
    {
        T value{};
        if (const std::string_view bytes = Take(sizeof value); !bytes.empty())
            std::memcpy(&value, bytes.data(), sizeof value);
        return value;
    }

private:
    std::string_view mBytes;
    bool mDamaged = false;
};

bool IsWhite(const Bitmap& bitmap)
{
    return std::ranges::all_of(bitmap.pixels,
                               [](Rgba8 pixel) { return pixel.r == 255 && pixel.g == 255 && pixel.b == 255; });
}

/// Nothing, when the bytes are damaged.
std::unordered_map<std::uint64_t, GlyphPicture> Parse(std::string_view bytes, std::string_view identity)
{
    Reader reader(bytes);
    if (reader.Take(kMagic.size()) != kMagic || reader.Take(reader.Get<std::uint32_t>()) != identity)
        return {};
    std::unordered_map<std::uint64_t, GlyphPicture> pictures;
    // Both checks are needed: a failed read leaves its bytes in place, so the end alone would not
    // be reached.
    while (!reader.IsAtEnd() && !reader.IsDamaged()) {
        const auto key = reader.Get<std::uint64_t>();
        GlyphPicture picture;
        for (float* part : {&picture.place.min.x, &picture.place.min.y, &picture.place.size.x, &picture.place.size.y})
            *part = reader.Get<float>();
        const int width = reader.Get<std::uint16_t>();
        const int height = reader.Get<std::uint16_t>();
        const auto channels = reader.Get<Channels>();
        // Checked before the bitmap is allocated, so that wrong bytes cannot ask for a huge one.
        if (std::max(width, height) > kLargestSide || (channels != Channels::Alpha && channels != Channels::All))
            return {};
        picture.bitmap = Bitmap::Filled(width, height, {255, 255, 255, 0});
        // A picture of 10 by 12 pixels takes 120 bytes as alpha, or 480 with its colours.
        const std::size_t stride = channels == Channels::All ? sizeof(Rgba8) : 1;
        const std::string_view pixels = reader.Take(picture.bitmap.pixels.size() * stride);
        if (channels == Channels::All && !pixels.empty())
            std::memcpy(picture.bitmap.pixels.data(), pixels.data(), pixels.size());
        for (std::size_t i = 0; channels == Channels::Alpha && i < pixels.size(); ++i)
            picture.bitmap.pixels[i].a = std::uint8_t(pixels[i]);
        pictures.insert_or_assign(key, std::move(picture));
    }
    // An entry cut short has already been inserted by now, so the whole map goes.
    return reader.IsDamaged() ? decltype(pictures)() : pictures;
}

} // namespace

GlyphCache::GlyphCache(std::filesystem::path file, std::string identity)
    : mFile(std::move(file)), mIdentity(std::move(identity))
{
    if (const std::optional<std::string> bytes = mFile.empty() ? std::nullopt : ReadFile(mFile))
        mRead = Parse(*bytes, mIdentity);
}

std::optional<GlyphPicture> GlyphCache::Find(std::uint64_t key) const
{
    const auto found = mRead.find(key);
    return found != mRead.end() ? std::optional(found->second) : std::nullopt;
}

void GlyphCache::Keep(std::uint64_t key, const GlyphPicture& picture)
{
    // Parsing rejects the whole file for one oversized picture, so such a one is left out and has
    // to be rasterized again.
    if (!mFile.empty() && std::max(picture.bitmap.width, picture.bitmap.height) <= kLargestSide)
        mUsed.insert_or_assign(key, picture);
}

void GlyphCache::Save() const
{
    // Equal counts, with every used key among those read, mean equal sets. If A and B were read
    // and just A used, the counts differ, and the file is rewritten without B.
    const auto isRead = [this](const auto& used) { return mRead.contains(used.first); };
    if (mFile.empty() || (mUsed.size() == mRead.size() && std::ranges::all_of(mUsed, isRead)))
        return;
    std::string bytes(kMagic);
    Put(bytes, std::uint32_t(mIdentity.size()));
    bytes += mIdentity;
    for (const auto& [key, picture] : mUsed) {
        Put(bytes, key);
        for (const float part : {picture.place.min.x, picture.place.min.y, picture.place.size.x, picture.place.size.y})
            Put(bytes, part);
        Put(bytes, std::uint16_t(picture.bitmap.width));
        Put(bytes, std::uint16_t(picture.bitmap.height));
        const bool white = IsWhite(picture.bitmap);
        Put(bytes, white ? Channels::Alpha : Channels::All);
        for (const Rgba8 pixel : picture.bitmap.pixels) {
            if (white)
                bytes += char(pixel.a);
            else
                Put(bytes, pixel);
        }
    }
    (void)WriteFileAtomically(mFile, bytes);
}

} // namespace engine
