#pragma once

#include "engine/core/Math.h"
#include "engine/render/GpuBacked.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

using Bytes4 = std::array<std::uint8_t, 4>;

/// A colour as four bytes, clamped.
Bytes4 PackColor(const Color& color);

/// One corner of a mesh.
struct Vertex {
    Vector3 position{};
    Vector3 normal{0, 1, 0};
    Vector2 uv{};
    Bytes4 color{255, 255, 255, 255};
    Bytes4 joints{};
    Bytes4 weights{255, 0, 0, 0}; ///< They add up to 255.
};

/// Triangles, whose front is the side from which their corners run clockwise. Needs no GPU until it is drawn.
class Mesh final : public GpuBacked {
public:
    /// The most joints that may move one mesh.
    static constexpr int kMaxBones = 64;

    /// A run of indices drawn with one material.
    struct Section {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    explicit Mesh(std::string name = {}) : _name(std::move(name)) {}

    /// Replaces everything; no sections means one that covers all. Throws when an index or a section is out of range.
    void Set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<Section> sections = {});
    /// The same for a white mesh with normals worked out from its triangles. Cheap enough to call every frame.
    void SetTriangles(std::span<const Vector3> positions, std::vector<std::uint32_t> indices);
    void RecalculateNormals();
    void Clear() { Set({}, {}); }

    const std::string& Name() const { return _name; }
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<Section>& Sections() const { return _sections; }
    const Bounds& LocalBounds() const { return _bounds; }

    /// For each vertex, the mean normal of all that share its place: a hull swollen along these has no cracks.
    std::vector<Vector3> HullNormals() const;

private:
    std::string _name;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Section> _sections;
    Bounds _bounds;
};

} // namespace engine
