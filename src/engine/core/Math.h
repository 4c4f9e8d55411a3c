#pragma once

#include "engine/core/Reflect.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Space is left-handed: x right, y up, z into the screen. Angles are in degrees.
// These types have no default value: write `Vec3 position{}`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

/// A colour in sRGB with straight alpha. In content: "#rrggbb", "#rrggbbaa" or a list of three or four numbers.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromHex(std::uint32_t rgb, float alpha = 1)
    {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    static std::optional<Color> Parse(std::string_view hex);
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle from its lower left corner.
struct Rect {
    Vec2 min{};
    Vec2 size{};

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    bool Contains(Vec2 point) const;
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{};
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value)
{
    return glm::clamp(value, 0.0f, 1.0f);
}

/// Holds `t` within 0 and 1; `glm::mix` does not.
template <class T>
T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * Clamp01(t);
}
Color Lerp(const Color& from, const Color& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// Halves go to the even neighbour.
int RoundToInt(double value);
/// The zero vector stays zero.
Vec3 Normalized(const Vec3& vector);

/// Turns about z, then x, then y.
Quat Euler(const Vec3& degrees);
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// The rotation that points z along `forward`.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);

/// A list of its components, or one number for all of them.
template <int N>
struct Codec<glm::vec<N, float>> {
    static void Read(const Value& value, glm::vec<N, float>& vector, ReadContext&)
    {
        if (!value.IsNumber() && value.Items().size() != N)
            throw DataError("expected a list of " + std::to_string(N) + " numbers");
        for (int i = 0; i < N; ++i)
            vector[i] = float((value.IsNumber() ? value : value.Items()[i]).AsReal());
    }
    static Value Write(const glm::vec<N, float>& vector)
    {
        Value list;
        for (int i = 0; i < N; ++i)
            list.Append(ToValue(vector[i]));
        return list;
    }
};

/// Euler angles.
template <>
struct Codec<Quat> {
    static void Read(const Value& value, Quat& rotation, ReadContext&);
};

template <>
struct Codec<Color> {
    static void Read(const Value& value, Color& color, ReadContext&);
};

} // namespace engine
