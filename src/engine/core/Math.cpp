/*
 * Does interpolation, angle and rectangle arithmetic and reads colours and rotations from content.
 * Euler and EulerAngles rest on the same order of turns, and the Quat codec feeds content into
 * Euler, so the two must change together. AngleAxis and LookRotation pass directions through
 * Normalized and take a zero vector from it as the sign to return kNoRotation.
 */
#include "engine/core/Math.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr float kTinyLength = 1e-5f;

} // namespace

std::optional<Color> Color::Parse(std::string_view hex)
{
    if (!hex.starts_with('#') || (hex.size() != 7 && hex.size() != 9))
        return std::nullopt;
    std::uint32_t bits = 0;
    // A stray character stops the parse early, so the end pointer must reach the end of the text.
    if (std::from_chars(hex.data() + 1, hex.data() + hex.size(), bits, 16).ptr != hex.data() + hex.size())
        return std::nullopt;
    // With nine characters the lowest byte is alpha: "#ff800080" gives the colour ff8000 and alpha
    // 128 / 255.
    return hex.size() == 7 ? FromHex(bits) : FromHex(bits >> 8, float(bits & 255) / 255);
}

bool Rect::Contains(Vec2 point) const
{
    return point.x >= min.x && point.y >= min.y && point.x < min.x + size.x && point.y < min.y + size.y;
}

Rect Rect::Intersection(const Rect& other) const
{
    const Vec2 low = glm::max(min, other.min);
    // On an axis where the two lie apart the size is zero: spans 0 to 2 and 5 to 6 give 2 - 5 =
    // -3, raised to 0.
    return {low, glm::max(glm::min(Max(), other.Max()) - low, Vec2(0))};
}

Color Lerp(const Color& from, const Color& to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Slerp(const Quat& from, const Quat& to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep)
{
    const float distance = glm::distance(from, to);
    // The zero test matters when maxStep is negative: equal points would then divide by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Repeat(float value, float length)
{
    if (length <= 0)
        return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to length itself, which is outside the range, so it
    // becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

int RoundToInt(double value)
{
    return int(std::lrint(value));
}

Vec3 Normalized(const Vec3& vector)
{
    const float length = glm::length(vector);
    return length > kTinyLength ? vector / length : Vec3(0);
}

Quat Euler(const Vec3& degrees)
{
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(const Quat& rotation)
{
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where asin would give NaN.
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    // Looking straight up or down, y and z turn about one axis; all of that turn is given to y.
    const bool upright = std::abs(sinX) > 0.99999f;
    const float y = upright ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    const float z = upright ? 0 : std::atan2(m[0][1], m[1][1]);
    const Vec3 degrees = glm::degrees(Vec3(std::asin(sinX), y, z));
    // asin keeps x within 90 degrees of level, so Euler of (100, 0, 0) comes back as (80, 180,
    // 180), the same rotation.
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, const Vec3& axis)
{
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // Here up is zero or parallel to z. An axis well away from z stands in for it, made
    // perpendicular to z by the two cross products.
    if (x == Vec3(0))
        x = Normalized(glm::cross(z, glm::cross(std::abs(z.x) < 0.9f ? kRight : kForward, z)));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

void Codec<Quat>::Read(const Value& value, Quat& rotation, ReadContext&)
{
    rotation = Euler(FromValue<Vec3>(value));
}

void Codec<Color>::Read(const Value& value, Color& color, ReadContext&)
{
    if (value.IsList()) {
        const Vec4 parts = value.Items().size() == 3 ? Vec4(FromValue<Vec3>(value), 1) : FromValue<Vec4>(value);
        color = {parts.x, parts.y, parts.z, parts.w};
        return;
    }
    const std::optional<Color> parsed = value.IsText() ? Color::Parse(value.AsText()) : std::nullopt;
    if (!parsed)
        throw DataError("expected a colour such as \"#ffcc00\", in quotes");
    color = *parsed;
}

} // namespace engine
