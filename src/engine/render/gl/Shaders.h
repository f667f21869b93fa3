#pragma once

#include "engine/render/gl/Gl.h"

#include <map>

namespace engine::gl {

/// What a variant of the shader does; combined with `|`. Each is a `#define` in its source.
enum Feature : unsigned {
    kSkinned = 1U << 0,
    kTextured = 1U << 1,
    kLit = 1U << 2,
    kCutout = 1U << 3,
    kOutline = 1U << 4,
    kDepthOnly = 1U << 5,
};

/// The locations of the vertex attributes.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kJoints, kWeights, kHullNormal };

enum TextureUnit : GLint { kColorUnit, kShadowUnit };

/// The uniform block binding that holds what one view shares.
inline constexpr GLuint kViewBinding = 0;

/// One linked variant and its per-draw uniforms.
struct Program {
    explicit Program(unsigned features);

    ProgramHandle handle;
    GLint model = -1;
    GLint color = -1;
    GLint emission = -1;
    GLint outlineWidth = -1;
    GLint bones = -1;
};

/// Compiles each variant when it is first asked for.
class Shaders {
public:
    /// Makes the variant current.
    const Program& Use(unsigned features);

private:
    std::map<unsigned, Program> _programs;
    const Program* _current = nullptr;
};

} // namespace engine::gl
