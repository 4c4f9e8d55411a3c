/*
 * Builds GLSL ES programs from the string pieces below and hands them out by kind and option bits.
 * `Shaders::Use` looks a variant up in its map, and on a miss the `Program` constructor joins a
 * header of `#define` lines, a prelude and a body for each stage, then compiles and links them.
 * The `Set` overloads write uniforms to whichever program is current in OpenGL, so `Use` has to
 * come before them. The two stages are matched by name alone, so a varying has to be renamed in
 * both.
 */
#include "engine/render/gl/Shaders.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

/// In the order of the bits of `ShaderOption`.
constexpr std::string_view kOptionNames[] = {"TEXTURED",     "CUTOUT", "PATTERNED",   "LIT", "RIM",
                                             "POINT_LIGHTS", "FACE",   "HAIR_SHADOW", "FOG", "OUTLINE",
                                             "NEARNESS",     "BLUR",   "COVERAGE"};

constexpr std::string_view kVertexPrelude = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec4 aTraits; // Glow, tinted, outlined, textured.
uniform mat4 uWorldToClip;
uniform vec2 uFogRamp; // Times the distance, plus.
out vec4 vColor;
out vec2 vUv;
out float vFog;
)";

// `Fogged` expects a colour already multiplied by its alpha, and scales the fog's colour to match:
// at alpha 0.5, a full fog of 0.8 gives 0.4. At alpha 0, as in additive blending, fog only fades
// the colour toward black.
constexpr std::string_view kFragmentPrelude = R"(
uniform sampler2D uTexture;
uniform vec4 uFog; // Its colour, and the most of it that the material takes.
in vec4 vColor;
in vec2 vUv;
in float vFog;

vec4 Fogged(vec4 color)
{
#ifdef FOG
    color.rgb = mix(color.rgb, uFog.rgb * color.a, clamp(vFog, 0.0, 1.0) * uFog.a);
#endif
    return color;
}
)";

// Positions are already in world space. In a perspective view clip w is the view depth, so a ramp
// of (0.1, -1) starts the fog at 10 and completes it at 20.
constexpr std::string_view kFlatVertex = R"(
void main()
{
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
    vColor = aColor;
    vUv = aUv;
    vFog = gl_Position.w * uFogRamp.x + uFogRamp.y;
})";

constexpr std::string_view kFlatFragment = R"(
out vec4 oColor;

void main()
{
#ifdef TEXTURED
    oColor = Fogged(texture(uTexture, vUv) * vColor);
#else
    oColor = Fogged(vColor);
#endif
})";

// Lighting is worked out per vertex and clamped per pixel. `vSun` leaves full shade at a cosine of
// about 0.057 and is fully lit at 0.2. Without an outline the rim loses 8, more than the 6.4 it
// can reach, so it clamps to nothing. A lamp of reach 4 at distance 2 gives 0.5 squared, a quarter
// of its colour, to a surface facing it; one of reach 0 gives nothing. The outline's push grows
// with w, which cancels the perspective division and keeps its width on screen constant.
constexpr std::string_view kMeshVertex = R"(
uniform mat4 uToWorld;
uniform mat3 uNormalToWorld;
uniform vec4 uColor;
uniform vec2 uTiling;
uniform float uOutlineWidth;
uniform vec4 uEye; // A position, or with w = 0 the direction toward an orthographic camera.
uniform vec3 uToSun;
uniform vec4 uPointPlaces[4];
uniform vec3 uPointColors[4];
uniform vec4 _LdotFL;
out float vTextured;
out float vSun;
out float vGlow;
out float vRim;
out vec3 vLamps;

void main()
{
    vec3 position = (uToWorld * vec4(aPosition, 1.0)).xyz;
    vec3 normal = normalize(uNormalToWorld * aNormal);
    gl_Position = uWorldToClip * vec4(position, 1.0);
    vFog = gl_Position.w * uFogRamp.x + uFogRamp.y;

#ifdef OUTLINE
    gl_Position += uWorldToClip * vec4(normal * uOutlineWidth * gl_Position.w, 0.0);
    // A part with no outline is put beyond the far plane.
    if (aTraits.z == 0.0)
        gl_Position = vec4(0.0, 0.0, 2.0, 1.0);
    vColor = uColor;
#else
    vColor = vec4(aColor.rgb * mix(vec3(1.0), uColor.rgb, aTraits.y), aColor.a * uColor.a);
#endif

#ifdef PATTERNED
    vUv = aUv * uTiling;
    vTextured = aTraits.y;
#else
    vUv = aUv;
    vTextured = aTraits.w;
#endif

#ifdef LIT
    float sun = dot(normal, uToSun);
#ifdef FACE
    // The shadow's edge sweeps across a face, which looks along its z, and ignores the sun's height.
    if (_LdotFL.xy != vec2(0.0))
        sun = dot(vec2(aNormal.z, -aNormal.x), _LdotFL.xy);
#endif
    vSun = sun * 7.0 - 0.4;
    vGlow = aTraits.x;
    vColor.rgb *= mix(0.93 + 0.08 * sun, 1.0, aTraits.x);
#ifdef RIM
    float edge = 1.0 - dot(normal, normalize(uEye.xyz - position * uEye.w));
    vRim = (edge + 0.15 * normal.y - 0.55) * 4.0 - 8.0 * (1.0 - aTraits.z);
#endif
#ifdef POINT_LIGHTS
    vLamps = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        vec3 toLamp = uPointPlaces[i].xyz - position;
        float away = max(length(toLamp), 0.001);
        float reach = max(1.0 - away / max(uPointPlaces[i].w, 0.001), 0.0);
        vLamps += uPointColors[i] * reach * reach * (0.5 + 0.5 * dot(normal, toLamp) / away);
    }
#endif
#endif
})";

// Nearness grows toward the camera: a depth of 0.25 is stored as 49151. The hair shadow looks up
// the mask 1/120 of its height above the pixel, 9 texels at 1080, and removes the sun if something
// nearer is there; `min` keeps the fetch inside the mask. Dividing by the texel's alpha undoes its
// premultiplication, and 0.004 prevents a division by zero. `COVERAGE` needs `TEXTURED`, because
// it reads `texel`, and stretches alpha so that about 0.08 becomes 0 and 0.85 becomes 1.
constexpr std::string_view kMeshFragment = R"(
uniform vec3 uSunlit;
uniform vec3 uShaded;
uniform vec3 uRim;
uniform vec4 uEmission; // With an alpha of 0 for additive blending.
uniform highp usampler2D _HairShadowMask;
in float vTextured;
in float vSun;
in float vGlow;
in float vRim;
in vec3 vLamps;

#ifdef NEARNESS
out uint oNearness;

void main()
{
    oNearness = uint((1.0 - gl_FragCoord.z) * 65535.0);
}
#else
out vec4 oColor;

void main()
{
    vec4 color = vColor;
#ifdef PATTERNED
    vec4 pattern = texture(uTexture, vUv) * vTextured;
    color.rgb *= pattern.rgb + (1.0 - pattern.a);
#endif
#ifdef TEXTURED
    vec4 texel = mix(vec4(1.0), texture(uTexture, vUv), vTextured);
    color.rgb *= texel.rgb / max(texel.a, 0.004);
#if defined(CUTOUT)
    if (texel.a < 0.4)
        discard;
#elif !defined(COVERAGE)
    color.a *= texel.a;
#endif
#endif

#ifdef LIT
    float sun = clamp(vSun, 0.0, 1.0);
#ifdef HAIR_SHADOW
    ivec2 size = textureSize(_HairShadowMask, 0);
    ivec2 above = min(ivec2(gl_FragCoord.xy) + ivec2(0, size.y / 120), size - 1);
    if (float(texelFetch(_HairShadowMask, above, 0).r) > (1.0 - gl_FragCoord.z) * 65535.0)
        sun = 0.0;
#endif
    vec3 light = mix(uShaded, uSunlit, sun);
#ifdef POINT_LIGHTS
    light += vLamps;
#endif
    color.rgb *= mix(light, vec3(1.0), vGlow);
#ifdef RIM
    color.rgb += uRim * clamp(vRim, 0.0, 1.0);
#endif
#endif
    oColor = Fogged(vec4((color.rgb + uEmission.rgb) * color.a, color.a * uEmission.a));
#ifdef COVERAGE
    oColor.a = texel.a * 1.3 - 0.1;
#endif
}
#endif
)";

// Needs no vertex buffer: vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), one triangle
// that covers the whole viewport, with `vUv` running from 0 to 1 across the visible part.
constexpr std::string_view kCoverVertex = R"(
void main()
{
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
})";

// The weights add up to 1 (0.227 + 2 * 0.316 + 2 * 0.0705), so blurring keeps the brightness. The
// taps lie along `uStep` only, so a blur in two dimensions takes two passes.
constexpr std::string_view kCoverFragment = R"(
uniform vec2 uStep;
out vec4 oColor;

void main()
{
    oColor = texture(uTexture, vUv);
#ifdef BLUR
    // Nine Gaussian taps, of which the filter merges the outer ones in pairs.
    oColor = oColor * 0.227 + (texture(uTexture, vUv + uStep * 1.385) + texture(uTexture, vUv - uStep * 1.385)) * 0.316
           + (texture(uTexture, vUv + uStep * 3.231) + texture(uTexture, vUv - uStep * 3.231)) * 0.0705;
#endif
})";

std::vector<std::string_view> NamesOf(unsigned options)
{
    std::vector<std::string_view> names;
    for (std::size_t bit = 0; bit < std::size(kOptionNames); ++bit) {
        // Shifts before it masks, so options of 9 give "TEXTURED" and "LIT". A bit beyond the
        // table is ignored.
        if (options >> bit & 1)
            names.push_back(kOptionNames[bit]);
    }
    return names;
}

void Attach(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader for deletion, since the program still holds it. Doing so before the
    // check below means that a failed compile does not leak it.
    glDeleteShader(shader);
    if (!compiled)
        throw std::runtime_error(fmt::format("a shader does not compile: {}", log.data()));
}

} // namespace

Program::Program(ShaderKind kind, unsigned options)
{
    // `#version` has to be the first thing in the source, and the defines have to precede the
    // preludes that test them.
    std::string header = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    for (const std::string_view option : NamesOf(options))
        header += fmt::format("#define {}\n", option);
    constexpr std::pair<std::string_view, std::string_view> kSources[] = {
        {kFlatVertex, kFlatFragment}, {kMeshVertex, kMeshFragment}, {kCoverVertex, kCoverFragment}};
    // The rows above must stay in the order of `ShaderKind`.
    const auto& [vertex, fragment] = kSources[std::size_t(kind)];
    Attach(mProgram, GL_VERTEX_SHADER, fmt::format("{}{}{}", header, kVertexPrelude, vertex));
    Attach(mProgram, GL_FRAGMENT_SHADER, fmt::format("{}{}{}", header, kFragmentPrelude, fragment));
    glLinkProgram(mProgram);

    GLint linked = 0;
    glGetProgramiv(mProgram, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(mProgram, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("a shader does not link: {}", log.data()));
    }
}

int Program::Location(const char* name)
{
    // The key is the pointer, not the text, so a reused buffer would get the location of an
    // earlier name. A missing uniform's -1 is cached too, and OpenGL ignores writes to it.
    const auto [entry, isNew] = mLocations.try_emplace(name);
    if (isNew)
        entry->second = glGetUniformLocation(mProgram, name);
    return entry->second;
}

void Program::Set(const char* name, int value)
{
    glUniform1i(Location(name), value);
}

void Program::Set(const char* name, float value)
{
    glUniform1f(Location(name), value);
}

void Program::Set(const char* name, const Vec2& value)
{
    glUniform2f(Location(name), value.x, value.y);
}

void Program::Set(const char* name, std::span<const Vec3> values)
{
    // The span must not be empty, because its first element is accessed whatever the count.
    glUniform3fv(Location(name), GLsizei(values.size()), &values[0].x);
}

void Program::Set(const char* name, std::span<const Vec4> values)
{
    glUniform4fv(Location(name), GLsizei(values.size()), &values[0].x);
}

void Program::Set(const char* name, const glm::mat3& value)
{
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void Program::Set(const char* name, const Mat4& value)
{
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

Program& Shaders::Use(ShaderKind kind, unsigned options)
{
    // The program is built in place only when the key is new. If its constructor throws, nothing
    // is inserted and the next use tries again. Map nodes do not move, so the returned reference
    // survives later insertions.
    Program& program = mPrograms.try_emplace({kind, options}, kind, options).first->second;
    glUseProgram(program.Name());
    return program;
}

std::vector<LoadedShader> Shaders::Loaded() const
{
    // In the order of `ShaderKind`, which indexes it below.
    constexpr std::string_view kKindNames[] = {"Flat", "Mesh", "Cover"};
    std::vector<LoadedShader> loaded;
    for (const auto& [variant, program] : mPrograms) {
        std::string name(kKindNames[std::size_t(variant.first)]);
        for (const std::string_view option : NamesOf(variant.second))
            name += fmt::format(" {}", option);
        loaded.push_back({std::move(name), int(program.Name())});
    }
    return loaded;
}

} // namespace engine::gl
