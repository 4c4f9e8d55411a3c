#pragma once

#include "engine/content/AssetLibrary.h"
#include "engine/render/Texture.h"

namespace engine {

/// A closed line around a painted area, in fractions of the sprite from its lower left, with the paint on its left.
using Contour = std::vector<Vec2>;

/// A whole picture with the size it was designed at. Loading one reads no pixels.
struct Sprite : NamedAsset {
    /// In design pixels; the texture may be finer.
    Vec2 size{};
    /// The nine-slice margins in design pixels: left, bottom, right, top.
    Vec4 border{};
    std::shared_ptr<const Texture> texture;

    /// From downloaded PNG or JPEG bytes. Throws `DataError`, starting with `name`, when they are damaged.
    static Asset<Sprite> FromBytes(std::string_view bytes, std::string name);
    static Asset<Sprite> FromTexture(std::shared_ptr<const Texture> texture, std::string name = {});

    /// The edges of the paint, as the packer traced them. None for a sprite that was made at run time.
    std::vector<Contour> Contours() const;

    void Load(const AssetData& data, ReadContext& context);

private:
    std::string mPackedContours;
};

/// A sprite's document as the packer writes it; its payload is a PNG.
struct PackedSprite {
    Vec2 size{};
    Vec2 pixels{};
    Vec4 border{};
    std::string contours;
};
BOOST_DESCRIBE_STRUCT(PackedSprite, (), (size, pixels, border, contours))

/// The compact text that a packed sprite keeps its contours in.
std::string PackContours(const std::vector<Contour>& contours);

} // namespace engine
