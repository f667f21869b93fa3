/*
 * Turns a set of feature bits into a linked GL program, with every variant coming from one vertex
 * and one fragment source whose #ifdefs the bits switch on. Shaders::Use looks the set up and, the
 * first time, constructs a Program, which compiles both stages through Attach, links them and
 * gives some uniforms their starting values. In a lit variant the vertex stage splits the light in
 * two: vColor holds what arrives without the sun, while vSunlight is scaled by the shadow map in
 * the fragment stage before it is added. A GL context must be current throughout.
 */
#include "engine/render/gl/Shaders.h"

#include "engine/core/Error.h"
#include "engine/render/Mesh.h"
#include "engine/render/SunShadow.h"

#include <array>
#include <string>

namespace engine::gl {
namespace {

// Light is worked out on display colours, so that art shows as it was picked and no pixel pays for a power
// function. Whatever varies slowly is done for each vertex: a software renderer spends its time on pixels.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec3 aHullNormal;

layout(std140) uniform View {
    mat4 uViewProjection;
    mat4 uWorldToShadow;
    vec4 uEye;      // w: the height of the view one metre away
    vec4 uToSun;    // w: the size of a shadow texel, in metres
    vec4 uSunColor;
    vec4 uSkyColor;
    vec4 uGroundColor;
    vec4 uRimColor;
};
uniform vec4 uColor;
uniform float uVertexColors; // 0 paints the whole mesh in uColor.
uniform vec3 uEmission;
uniform float uOutlineWidth;
uniform vec4 uPlacements[3 * MAX_INSTANCES]; // A draw of one mesh sets as many as it has instances.

#ifndef DEPTH_ONLY
out vec4 vColor;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef LIT
out vec3 vSunlight;
out vec4 vShadow; // w: how squarely the surface faces the sun
#endif

const float kShadeSaturation = 0.24;
const float kContactShade = 0.16;
const float kContactHeight = 0.55;
const float kShadowOffsetTexels = 1.8;
const float kOutlineSetback = 0.35;
const float kOutlineClearance = 0.04;

mat4x3 LocalToWorld() {
    int row = 3 * gl_InstanceID;
    return transpose(mat3x4(uPlacements[row], uPlacements[row + 1], uPlacements[row + 2]));
}

// By cofactors, which keep a normal square to a stretched surface.
vec3 TurnNormal(mat4x3 m, vec3 normal) {
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vec3 turned = cofactors * normal * sign(dot(m[0], cofactors[0]));
    return turned * inversesqrt(max(dot(turned, turned), 1e-20));
}

void main() {
    mat4x3 localToWorld = LocalToWorld();
    vec3 position = localToWorld * vec4(aPosition, 1.0);
#ifdef TEXTURED
    vUv = aUv;
#endif

#if defined(OUTLINE)
    // The swollen hull steps back from the eye, so that it shows round the whole shape and not round each part.
    float width = uOutlineWidth * uEye.w * distance(position, uEye.xyz);
    position += TurnNormal(localToWorld, aHullNormal) * width;
    vec3 ray = normalize(position - uEye.xyz);
    float aboveFloor = (position.y - kOutlineClearance) / max(-ray.y, 0.05);
    position += ray * clamp(aboveFloor, -2.0 * width, kOutlineSetback);
    vColor = vec4(uColor.rgb, 1.0);
#elif defined(LIT)
    vec3 normal = TurnNormal(localToWorld, aNormal);
    vec4 paint = mix(vec4(1.0), aColor, uVertexColors) * uColor;
    float facing = dot(normal, uToSun.xyz);
    float sideways = 1.0 - max(normal.y, 0.0);

    // Shade is the paint lit by its own bounce, hence deeper in colour; sides darken where they meet the floor.
    vec3 deep = paint.rgb * mix(vec3(1.0), paint.rgb, kShadeSaturation);
    vec3 ambient = mix(uGroundColor.rgb, uSkyColor.rgb, normal.y * 0.5 + 0.5);
    float contact = 1.0 - kContactShade * sideways * (1.0 - smoothstep(0.0, kContactHeight, abs(position.y)));
    float edge = 1.0 - abs(dot(normal, normalize(uEye.xyz - position)));
    vec3 rim = uRimColor.rgb * (edge * edge * edge * min(4.0 * sideways, 1.0)) * (0.5 + 0.5 * paint.rgb);
    vColor = vec4((deep * ambient + rim) * contact + uEmission, paint.a);
    vSunlight = (paint.rgb * uSunColor.rgb + (paint.rgb - deep) * ambient) * contact;

    vec3 lifted = position + normal * (uToSun.w * kShadowOffsetTexels);
    vShadow = vec4((uWorldToShadow * vec4(lifted, 1.0)).xyz, facing);
#elif !defined(DEPTH_ONLY)
    vec4 paint = mix(vec4(1.0), aColor, uVertexColors) * uColor;
    vColor = vec4(paint.rgb * paint.a, paint.a);
#endif
    gl_Position = uViewProjection * vec4(position, 1.0);
}
)";

// Textures hold premultiplied alpha, and so does the result.
constexpr const char* kFragmentSource = R"(
#ifdef DEPTH_ONLY
void main() {}
#else
in vec4 vColor;
out vec4 oColor;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#ifdef LIT
in vec3 vSunlight;
in vec4 vShadow;
uniform highp sampler2DShadow uShadowMap;

// Four filtered taps on a turned square: a soft edge about three texels wide, with no steps in it.
float Unshadowed() {
    const vec3 a = vec3(1.0, 0.4, 0.0) / float(SHADOW_SIZE);
    const vec3 b = vec3(-0.4, 1.0, 0.0) / float(SHADOW_SIZE);
    return 0.25 * (texture(uShadowMap, vShadow.xyz + a) + texture(uShadowMap, vShadow.xyz - a) +
                   texture(uShadowMap, vShadow.xyz + b) + texture(uShadowMap, vShadow.xyz - b));
}
#endif

void main() {
    vec4 color = vColor;
#ifdef LIT
    float tone = 0.62 * smoothstep(0.0, 0.4, vShadow.w) + 0.46 * max(vShadow.w, 0.0);
    color.rgb = min(color.rgb + vSunlight * (tone * Unshadowed()), 1.0) * color.a;
#endif
#ifdef TEXTURED
    color *= texture(uTexture, vUv, -0.4);
#endif
#ifdef CUTOUT
    if (color.a < 0.05) discard;
#endif
    oColor = color;
}
#endif
)";

// Both stages get the same text, so they agree on which varyings pass between them. It has to lead
// the source, since GLSL lets only white space and comments stand before #version. The float
// precision is spelled out because a fragment shader has no default one.
std::string Preamble(unsigned features) {
    // Indexed by bit number, so the order must match the Feature enum. For kTextured | kCutout, 1
    // | 4 = 5, bits 0 and 2 are set and the loop writes TEXTURED and CUTOUT.
    static constexpr std::array kNames{"TEXTURED", "LIT", "CUTOUT", "OUTLINE", "DEPTH_ONLY"};
    std::string text =
        fmt::format("#version 300 es\nprecision highp float;\n#define MAX_INSTANCES {}\n#define SHADOW_SIZE {}\n",
                    kMaxInstances, kShadowMapSize);
    for (std::size_t bit = 0; bit < kNames.size(); ++bit)
        if (features & (1U << bit))
            text += fmt::format("#define {}\n", kNames[bit]);
    return text;
}

// Compiles one stage and leaves it attached to the program, or throws with the driver's log. GL
// copies the source during the call; the null lengths say that the text ends at its zero byte.
void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // It lives on while it is attached.

    // The attachment keeps the name valid for these queries, and the throw below has no shader
    // left to release.
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled)
        return;
    // GL cuts a longer log to 1023 characters and a closing zero, so the array can be read as a C
    // string.
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw Error("The graphics driver rejected a shader: {}", log.data());
}

} // namespace

// Each throw comes before glUseProgram, so a variant that fails leaves the current program as it
// was, in step with Shaders::_current.
Program::Program(unsigned features) {
    Attach(handle, GL_VERTEX_SHADER, Preamble(features) + kVertexSource);
    Attach(handle, GL_FRAGMENT_SHADER, Preamble(features) + kFragmentSource);
    glLinkProgram(handle);
    GLint linked = GL_FALSE;
    glGetProgramiv(handle, GL_LINK_STATUS, &linked);
    if (!linked)
        throw Error("The graphics driver could not link a shader");

    // Locations exist only after linking. A uniform that the variant does not use gives -1, which
    // glUniform calls silently ignore: uOutlineWidth without OUTLINE, say, or uEmission without
    // LIT.
    placements = glGetUniformLocation(handle, "uPlacements");
    color = glGetUniformLocation(handle, "uColor");
    emission = glGetUniformLocation(handle, "uEmission");
    vertexColors = glGetUniformLocation(handle, "uVertexColors");
    outlineWidth = glGetUniformLocation(handle, "uOutlineWidth");

    // glUniform calls act on the current program, and the values stay with it, so the units need
    // setting only once.
    glUseProgram(handle);
    glUniformBlockBinding(handle, glGetUniformBlockIndex(handle, "View"), kViewBinding);
    // Samplers start at unit 0, and GL refuses a draw in which two sampler types share a unit, as
    // these would in a textured, lit variant.
    glUniform1i(glGetUniformLocation(handle, "uTexture"), kColorUnit);
    glUniform1i(glGetUniformLocation(handle, "uShadowMap"), kShadowUnit);
    // A fresh uniform is 0, which would leave the vertices' own colours out until a draw set it.
    glUniform1f(vertexColors, 1);
}

// The second argument goes to Program's constructor, which runs only if the key is absent; if it
// throws, nothing is stored and the next call tries again. Map nodes do not move, so the returned
// reference and _current stay valid as variants are added.
const Program& Shaders::Use(unsigned features) {
    const Program& program = _programs.try_emplace(features, features).first->second;
    // Skips the GL call when the variant is already current. A glUseProgram made elsewhere would
    // leave _current out of date.
    if (std::exchange(_current, &program) != &program)
        glUseProgram(program.handle);
    return program;
}

} // namespace engine::gl
