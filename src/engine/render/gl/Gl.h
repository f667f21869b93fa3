/*
 * Ties the lifetime of GL objects to C++ ones: a handle makes its object when constructed, so a
 * context must be current by then, and deletes it when destroyed, through the calls that `Kind`
 * supplies.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace engine::gl {

/// Owns one GL object, which `Kind` makes and deletes. The context must outlive it.
template <class Kind>
class Handle {
public:
    Handle() : _name(Kind::Create()) {}
    // The source is left with 0, which GL ignores when asked to delete it.
    Handle(Handle&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    // Swapping hands the old object to `other`, whose destructor deletes it.
    Handle& operator=(Handle&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }
    ~Handle() { Kind::Delete(_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name;
};

template <void (*Generate)(GLsizei, GLuint*), void (*Release)(GLsizei, const GLuint*)>
struct GeneratedKind {
    static GLuint Create() {
        GLuint name = 0;
        Generate(1, &name);
        return name;
    }
    static void Delete(GLuint name) { Release(1, &name); }
};

// GL returns a new program instead of writing names to an array, so `GeneratedKind` does not fit.
struct ProgramKind {
    static GLuint Create() { return glCreateProgram(); }
    static void Delete(GLuint name) { glDeleteProgram(name); }
};

using BufferHandle = Handle<GeneratedKind<glGenBuffers, glDeleteBuffers>>;
using VertexArrayHandle = Handle<GeneratedKind<glGenVertexArrays, glDeleteVertexArrays>>;
using TextureHandle = Handle<GeneratedKind<glGenTextures, glDeleteTextures>>;
using RenderbufferHandle = Handle<GeneratedKind<glGenRenderbuffers, glDeleteRenderbuffers>>;
using FramebufferHandle = Handle<GeneratedKind<glGenFramebuffers, glDeleteFramebuffers>>;
using ProgramHandle = Handle<ProgramKind>;

inline void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

} // namespace engine::gl
