#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/Sprite.h"

namespace engine {

/// All but `Lathe`, `Tube` and `Cutout` fill a box of `size` about their origin; round ones have y as their axis.
enum class Shape { None, Sphere, Dome, Capsule, Box, Cylinder, Cone, Pear, Torus, Lathe, Tube, Quad, Disc, Cutout };
BOOST_DESCRIBE_ENUM(Shape, None, Sphere, Dome, Capsule, Box, Cylinder, Cone, Pear, Torus, Lathe, Tube, Quad, Disc,
                    Cutout)

/// A model written as a tree of simple shapes, which is merged into one draw (or one for each sprite, with several).
/// See docs/rendering.md.
struct Mesh : NamedAsset {
    Shape shape = Shape::None;
    Vec3 size{1};
    /// The radius of the edges of a box, cylinder or cone.
    float round = 0;
    /// The width of the top of a cylinder, cone or pear against its bottom, or of a tube's end against its start.
    std::optional<float> taper;
    /// The degrees of a round shape that exist, centred on its -z side.
    float arc = 360;
    /// Sides around a round shape; 0 chooses by its size.
    int segments = 0;
    /// A lathe's (radius, height) points from the bottom up.
    std::vector<Vec2> profile;
    /// The points that a tube curves through.
    std::vector<Vec3> path;
    /// The diameter of a tube, or the depth of a cut-out.
    float thickness = 0.08f;

    /// The picture on any shape. A cut-out takes its outline from it, and is `size.y` high and as wide as that makes
    /// it.
    Asset<Sprite> sprite;
    /// The point of a cut-out's picture that lies at the origin, in fractions from the lower left.
    Vec2 pivot{0.5f, 0};
    /// How often the picture repeats. A cut-out grows wider by it.
    Vec2 tiles{1};
    Color edgeColor = Color::FromHex(0x4a3050);

    /// On a mesh with no shape of its own, it multiplies the colours of the parts.
    Color color;
    /// The colour at the top of the shape, for a gradient.
    std::optional<Color> topColor;
    /// A second colour in every other one of `stripes` bands: around a round shape, else along x.
    Color stripeColor;
    int stripes = 0;
    /// From 0 to 1: how far it shines by itself.
    float glow = 0;
    /// Off, it keeps its own colour whatever the material's colour and pattern and the renderer's tint.
    bool tinted = true;
    bool outlined = true;

    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    /// Adds a copy reflected in its parent's x.
    bool mirror = false;
    /// Copies, each moved by `step` and turned about its parent's origin by `turn` from the last.
    int count = 1;
    Vec3 step{0};
    Quat turn = kNoRotation;

    std::vector<Asset<Mesh>> parts;

    /// Made at the first call.
    const std::vector<Geometry>& Built() const;
    void Validate() const;

private:
    mutable std::optional<std::vector<Geometry>> mBuilt;
};
BOOST_DESCRIBE_STRUCT(Mesh, (),
                      (shape, size, round, taper, arc, segments, profile, path, thickness, sprite, pivot, tiles,
                       edgeColor, color, topColor, stripeColor, stripes, glow, tinted, outlined, position, rotation,
                       scale, mirror, count, step, turn, parts))

} // namespace engine
