#pragma once

#include "engine/render/gl/Device.h"

#include <span>

namespace engine::gl {

enum class ShaderKind { Flat, Mesh, Cover };

/// What a shader is compiled with. Each is left out where it can be, since without a GPU every operation on a pixel
/// shows in the frame time.
enum ShaderOption : unsigned {
    kTextured = 1 << 0,
    kCutout = 1 << 1,
    kPatterned = 1 << 2,
    kLit = 1 << 3,
    kRim = 1 << 4,
    kPointLights = 1 << 5,
    kFace = 1 << 6,
    kHairShadow = 1 << 7,
    kFog = 1 << 8,
    kOutline = 1 << 9,
    kNearness = 1 << 10,
    kBlur = 1 << 11,
    kCoverage = 1 << 12,
};

class Program {
public:
    /// Throws `std::runtime_error` with the compiler's words.
    Program(ShaderKind kind, unsigned options);

    unsigned Name() const { return mProgram; }

    /// The program must be in use. A uniform that this variant lacks is passed over. Names must be literals.
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, const Vec2& value);
    void Set(const char* name, const Vec3& value) { Set(name, std::span(&value, 1)); }
    void Set(const char* name, const Vec4& value) { Set(name, std::span(&value, 1)); }
    void Set(const char* name, const Color& value) { Set(name, Vec4(value.r, value.g, value.b, value.a)); }
    void Set(const char* name, std::span<const Vec3> values);
    void Set(const char* name, std::span<const Vec4> values);
    void Set(const char* name, const glm::mat3& value);
    void Set(const char* name, const Mat4& value);

private:
    int Location(const char* name);

    Handle mProgram{Handle::Kind::Program};
    std::unordered_map<const char*, int> mLocations;
};

/// Compiles each variant when it is first used.
class Shaders {
public:
    Program& Use(ShaderKind kind, unsigned options);
    /// Each under the name of its kind and options: "Mesh LIT FOG".
    std::vector<LoadedShader> Loaded() const;

private:
    std::map<std::pair<ShaderKind, unsigned>, Program> mPrograms;
};

} // namespace engine::gl
