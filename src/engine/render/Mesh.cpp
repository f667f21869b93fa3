/*
 * Keeps triangles on the CPU and derives bounds, normals and hull directions from them. Every
 * change of shape runs through Set, which checks its input before it touches a member, so a throw
 * leaves the old mesh whole. Set and RecalculateNormals end in MarkChanged, once the new data is
 * in place.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {

Bytes4 PackColor(const Color& color) {
    // Clamping comes before the cast, which would otherwise wrap a channel above 1. A channel of
    // 0.5 gives 127.5, which lround takes to 128.
    const auto pack = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
    return {pack(color.r), pack(color.g), pack(color.b), pack(color.a)};
}

void Mesh::Set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<Section> sections) {
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, [&](auto index) { return index >= vertices.size(); }))
        throw Error("The triangles of mesh '{}' do not fit its {} vertices", _name, vertices.size());
    if (sections.empty() && !indices.empty())
        sections.push_back({0, static_cast<std::uint32_t>(indices.size())});
    for (const Section& section : sections)
        if (std::size_t{section.firstIndex} + section.indexCount > indices.size())
            throw Error("A section of mesh '{}' runs past its last triangle", _name);

    _vertices = std::move(vertices);
    _indices = std::move(indices);
    _sections = std::move(sections);
    // Starting from the first vertex keeps the origin out of the bounds of a mesh that lies away
    // from it.
    _bounds = _vertices.empty() ? Bounds{} : Bounds{_vertices[0].position, _vertices[0].position};
    for (const Vertex& vertex : _vertices)
        _bounds = _bounds.Including({vertex.position, vertex.position});
    MarkChanged();
}

void Mesh::SetTriangles(std::span<const Vector3> positions, std::vector<std::uint32_t> indices) {
    std::vector<Vertex> vertices(positions.size());
    std::ranges::transform(positions, vertices.begin(), [](Vector3 position) { return Vertex{position}; });
    Set(std::move(vertices), std::move(indices));
    RecalculateNormals();
}

void Mesh::RecalculateNormals() {
    for (Vertex& vertex : _vertices)
        vertex.normal = kZero;
    for (std::size_t first = 0; first < _indices.size(); first += 3) {
        Vertex& a = _vertices[_indices[first]];
        Vertex& b = _vertices[_indices[first + 1]];
        Vertex& c = _vertices[_indices[first + 2]];
        // Its length is twice the triangle's area, so large triangles pull a shared corner's
        // normal harder than slivers do.
        const Vector3 weightedByArea = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c})
            corner->normal += weightedByArea;
    }
    // A vertex in no triangle, or only in ones without area, has a zero sum, which normalize would
    // turn into NaN.
    for (Vertex& vertex : _vertices)
        vertex.normal = vertex.normal == kZero ? kUp : glm::normalize(vertex.normal);
    MarkChanged();
}

std::vector<Vector3> Mesh::HullNormals() const {
    const auto placeOf = [](const Vertex& v) { return std::array{v.position.x, v.position.y, v.position.z}; };
    // The key is the exact position, so vertices split for a hard edge meet again: a cube corner
    // with normals along x, y and z sums to (1, 1, 1), about 0.577 each once normalized.
    std::map<std::array<float, 3>, Vector3> sums;
    for (const Vertex& vertex : _vertices)
        sums.try_emplace(placeOf(vertex), kZero).first->second += vertex.normal;

    std::vector<Vector3> normals(_vertices.size());
    std::ranges::transform(_vertices, normals.begin(), [&](const Vertex& v) { return Normalized(sums[placeOf(v)]); });
    return normals;
}

} // namespace engine
