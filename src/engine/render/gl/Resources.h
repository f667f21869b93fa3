#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/Gl.h"

#include <optional>
#include <unordered_map>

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

/// Somewhere to draw: multisampled colour and depth, and the texture that they resolve into.
class Target {
public:
    Target(GLuint texture, int width, int height);

    /// Directs drawing at the multisampled buffers.
    void BindSamples() const;
    /// Averages the samples into the texture and directs drawing and reading at that.
    void Resolve() const;
    void BindResolved() const;
    /// The resolved pixels, in GL's row order and still premultiplied.
    Bitmap Read() const;

private:
    int _width;
    int _height;
    RenderbufferHandle _color;
    RenderbufferHandle _depth;
    FramebufferHandle _sampled;
    FramebufferHandle _resolved;
};

/// A texture on the GPU, with premultiplied alpha.
struct GpuTexture {
    void Upload(const Texture& texture);

    TextureHandle handle;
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
