#pragma once

#include "engine/ui/text/Fonts.h"

#include <filesystem>
#include <unordered_map>

namespace engine {

/// The glyph pictures of the last run, kept in a file, since cutting them, outlined ones above all, is a good share of
/// the first frame's work. The file is of use only with the same fonts: their `identity` is kept in it.
class GlyphCache {
public:
    /// Reads the file, unless it is damaged or was made with other fonts. An empty path keeps nothing.
    GlyphCache(std::filesystem::path file, std::string identity);

    /// A picture kept under that key by the last run.
    std::optional<GlyphPicture> Find(std::uint64_t key) const;
    /// Keeps a picture that this run uses, for the next.
    void Keep(std::uint64_t key, const GlyphPicture& picture);
    /// Writes the pictures that this run used, when they are not those that the file holds already. A failure only
    /// leaves the next run to cut them again.
    void Save() const;

private:
    std::filesystem::path mFile;
    std::string mIdentity;
    std::unordered_map<std::uint64_t, GlyphPicture> mRead;
    std::unordered_map<std::uint64_t, GlyphPicture> mUsed;
};

} // namespace engine
