#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// The engine's shaders.
enum class Shading {
    /// Two tones and a rim light.
    Toon,
    /// As `Toon`, but shaded from side to side by the vector "_LdotFL", and under the texture "_HairShadowMask" while
    /// the keyword "_HAIRSHADOWMASK" is on.
    Face,
    Unlit,
    /// A gradient with stars, turned by "_Rotation" degrees.
    Sky,
    /// Invisible, yet hides whatever is drawn behind it later.
    Mask
};
BOOST_DESCRIBE_ENUM(Shading, Toon, Face, Unlit, Sky, Mask)

enum class Blend { Opaque, Transparent, Additive };
BOOST_DESCRIBE_ENUM(Blend, Opaque, Transparent, Additive)

/// Lower queues draw first. Those past `kLastOpaque` draw after the sky, by sorting order, queue and distance.
namespace RenderQueue {
inline constexpr int kOpaque = 2000;
inline constexpr int kMask = 2450;
inline constexpr int kLastOpaque = 2500;
inline constexpr int kShadow = 2900;
inline constexpr int kTransparent = 3000;
} // namespace RenderQueue

/// How a surface looks. Shared by every renderer that names it; a renderer's own tint multiplies it.
struct Material : NamedAsset {
    static constexpr std::string_view kOutlinePass = "Outline";

    Shading shading = Shading::Toon;
    Blend blend = Blend::Opaque;
    Color color;
    /// Added after lighting.
    Color emission = Color::Black();
    /// A pattern for the parts of a mesh that have no sprite of their own, and how often it repeats.
    Asset<Sprite> texture;
    Vec2 tiling{1};
    /// The light along the edge of a round shape; 0.3 suits plush.
    float rim = 0;
    /// The outline's width in pixels of a screen 720 high.
    float outline = 0;
    Color outlineColor = Color::FromHex(0x2a1836);
    /// How much of the fog it takes, from 0 to 1.
    float fog = 1;
    bool twoSided = false;
    /// Off, it shows through whatever stands in front.
    bool depthTest = true;
    std::optional<int> queue;
    /// The tags by which a `RenderPass` finds it. An outline gives it the tag "Outline".
    std::vector<std::string> passes;

    /// A sky's colours from the top down to the horizon, the degrees that they span, and its number of stars.
    std::vector<Color> gradient;
    float gradientDegrees = 30;
    int stars = 0;

    /// What a mesh with no material gets, and what effects get.
    static const Asset<Material>& DefaultToon();
    static const Asset<Material>& DefaultEffect();

    int Queue() const;
    bool HasPass(std::string_view tag) const;

    /// Run-time inputs of the shader, seen by all users of the material. Unset ones read as zero.
    void SetVector(std::string_view name, const Vec4& value) const;
    void SetFloat(std::string_view name, float value) const { SetVector(name, {value, 0, 0, 0}); }
    Vec4 GetVector(std::string_view name) const;

    void Validate() const;

private:
    mutable std::map<std::string, Vec4, std::less<>> mVectors;
};
BOOST_DESCRIBE_STRUCT(Material, (),
                      (shading, blend, color, emission, texture, tiling, rim, outline, outlineColor, fog, twoSided,
                       depthTest, queue, passes, gradient, gradientDegrees, stars))

} // namespace engine
