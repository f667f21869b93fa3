#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/Gl.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace engine::gl {

/// Vertex and index buffers with their layout.
struct Geometry {
    void Upload(const Mesh& mesh);
    void Upload(const DrawList& list);
    /// Adds the attribute that outlines need, unless it is there already.
    void AddHullNormals(const Mesh& mesh);

    VertexArrayHandle layout;
    BufferHandle vertices;
    BufferHandle indices;
    std::optional<BufferHandle> hullNormals;
};

/// The resolved side of somewhere to draw: a framebuffer round a render texture.
class Target {
public:
    Target(GLuint texture, int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    GLuint Framebuffer() const { return _resolved; }
    /// Directs drawing and reading at the texture.
    void BindResolved() const;
    /// The resolved pixels, in GL's row order and still premultiplied.
    Bitmap Read() const;

private:
    int _width;
    int _height;
    FramebufferHandle _resolved;
};

/// A part of a target, in its pixels.
struct TargetPart {
    int x = 0, y = 0, width = 0, height = 0;
};

/// The multisampled colour and depth in which every view is drawn before it is averaged into its target. One serves all
/// targets, so that a render texture costs only its own pixels and is cheap to make. A target larger than it is drawn
/// a part at a time.
class Samples {
public:
    /// Sizes it for the pictures drawn most, such as the screen's. Until then it grows to fit each target.
    void Reserve(int width, int height);
    /// The parts in which a target is drawn: all of it in one, unless it is larger than the buffers.
    std::vector<TargetPart> PartsOf(const Target& target);
    /// Directs drawing at the buffers, placed so that they hold that part of the target.
    void Bind(const Target& target, const TargetPart& part) const;
    /// Averages the samples into that part of the target and directs drawing and reading at the target.
    void Resolve(const Target& target, const TargetPart& part) const;

private:
    struct Staging {
        Staging(int width, int height);
        RenderbufferHandle color;
        FramebufferHandle framebuffer;
    };

    void Allocate(int width, int height);

    bool _reserved = false;
    int _width = 0;
    int _height = 0;
    RenderbufferHandle _color;
    RenderbufferHandle _depth;
    FramebufferHandle _framebuffer;
    mutable std::optional<Staging> _staging; // Made when a part first needs it.
};

/// A texture on the GPU, with premultiplied alpha.
struct GpuTexture {
    /// Uploads only the rows that changed, where the texture can tell which.
    void Upload(const Texture& texture);

    TextureHandle handle;
    struct {
        std::uint64_t revision = 0;
        int width = 0, height = 0;
        EPixelFormat format = EPixelFormat::Rgba;
    } uploaded; ///< What the handle holds.
    std::optional<Target> target; ///< Only a render texture has one.
};

/// The sun's depth picture.
struct ShadowMap {
    ShadowMap();

    TextureHandle depth;
    FramebufferHandle framebuffer;
};

/// The GPU copies of one kind of data, each kept for as long as its original lives.
template <class Copy>
class Mirror {
public:
    /// The copy of `original`, uploaded first if it is new or has changed.
    template <class Original>
    Copy& Of(const Original& original) {
        Entry& entry = _entries[original.Token().get()];
        if (entry.revision != original.Revision()) {
            entry.owner = original.Token();
            entry.revision = original.Revision();
            entry.copy.Upload(original);
        }
        return entry.copy;
    }

    void DropOrphans() {
        std::erase_if(_entries, [](const auto& item) { return item.second.owner.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<std::uint64_t> owner; // Holds the token's memory, so no newcomer can have its address.
        std::uint64_t revision = 0;
        Copy copy;
    };

    std::unordered_map<const void*, Entry> _entries;
};

} // namespace engine::gl
