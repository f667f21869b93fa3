#pragma once

#include "engine/render/gl/Gl.h"

#include <map>

namespace engine::gl {

/// What a variant of the shader does; combined with `|`. Each is a `#define` in its source.
enum Feature : unsigned {
    kTextured = 1U << 0,
    kLit = 1U << 1,
    kCutout = 1U << 2,
    kOutline = 1U << 3,
    kDepthOnly = 1U << 4,
};

/// The locations of the vertex attributes.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kHullNormal };

enum TextureUnit : GLint { kColorUnit, kShadowUnit };

/// The most copies of a mesh that one call draws, each placed by the top three rows of its own local-to-world matrix.
/// Their rows fit the least room that GL ES 3.0 promises for the uniforms of a vertex shader.
inline constexpr int kMaxInstances = 64;

/// The uniform block binding that holds what one view shares.
inline constexpr GLuint kViewBinding = 0;

/// One linked variant and its per-draw uniforms.
struct Program {
    explicit Program(unsigned features);

    ProgramHandle handle;
    GLint placements = -1; ///< Three rows for each instance.
    GLint color = -1;
    GLint vertexColors = -1; ///< 1 where the vertices' own colours count, 0 where they do not.
    GLint emission = -1;
    GLint outlineWidth = -1;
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
