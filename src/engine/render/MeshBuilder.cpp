/*
 * Turns simple shapes into one growing list of vertices and indices. Each shape works out its
 * corners in local space and passes them, directly or by way of AddPolygon or AddGrid, to
 * AddTriangles, the one place that applies the current transform and appends to the lists. Build
 * then moves the lists into a Mesh, whose Set checks them.
 */
#include "engine/render/MeshBuilder.h"

#include <limits>
#include <utility>

namespace engine {

// Vertices added earlier were placed as they came in and stay put. The transform stays in force
// after Build.
MeshBuilder& MeshBuilder::SetTransform(const Matrix4& transform) {
    _transform = transform;
    return *this;
}

MeshBuilder& MeshBuilder::AddPolygon(std::span<const Vector3> corners, Color color) {
    Vector3 normal = kZero;
    std::vector<std::uint32_t> indices;
    // A fan round corner 0: four corners give the triangles 0 1 2 and 0 2 3. Summing the cross
    // products weights the common normal by area. Fewer than three corners add nothing.
    for (std::uint32_t last = 2; last < corners.size(); ++last) {
        normal += glm::cross(corners[last - 1] - corners[0], corners[last] - corners[0]);
        indices.insert(indices.end(), {0, last - 1, last});
    }
    std::vector<Vertex> vertices;
    for (const Vector3& corner : corners)
        vertices.push_back({.position = corner, .normal = Normalized(normal), .color = PackColor(color)});
    return AddTriangles(vertices, indices);
}

MeshBuilder& MeshBuilder::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color) {
    return AddPolygon(std::array{a, b, c, d}, color);
}

MeshBuilder& MeshBuilder::AddFloor(const Rect& area, float height, Color color) {
    return AddQuad({area.min.x, height, area.min.y}, {area.min.x, height, area.max.y}, {area.max.x, height, area.max.y},
                   {area.max.x, height, area.min.y}, color);
}

MeshBuilder& MeshBuilder::AddBox(const Bounds& box, Color color, float bevel) {
    const Vector3 half = box.Extents();
    // Capped at the smallest half size, so that a large bevel cannot turn the shrunk box inside
    // out.
    const float radius = std::min({bevel, half.x, half.y, half.z});
    // Each face is a grid on the box shrunk by the radius; its outer lines lean out halfway to the next face.
    struct Line {
        float side;
        float lean;
    };
    const std::vector<Line> lines =
        radius > 0 ? std::vector<Line>{{-1, -1}, {-1, 0}, {1, 0}, {1, 1}} : std::vector<Line>{{-1, 0}, {1, 0}};

    for (const Vector3& front : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        // Shifting the components round turns one axis into another that is square to it; the
        // cross product gives the third.
        const Vector3 up(front.y, front.z, front.x);
        const Vector3 right = glm::cross(front, up);
        std::vector<Vertex> face;
        for (const Line row : lines) {
            for (const Line column : lines) {
                // With a half size of 1 and a bevel of 0.25 the core lies 0.75 out. A line without
                // lean ends on the flat face at 1. One with lean ends at 0.75 + 0.25 * 0.707 =
                // 0.927 along both axes, where the next face's outer line meets it.
                const Vector3 core = (front + up * row.side + right * column.side) * (half - radius);
                const Vector3 normal = glm::normalize(front + up * row.lean + right * column.lean);
                face.push_back({box.Center() + core + normal * radius, normal, {}, PackColor(color)});
            }
        }
        AddGrid(face, static_cast<std::uint32_t>(lines.size()));
    }
    return *this;
}

MeshBuilder& MeshBuilder::AddRing(Vector3 center, float innerRadius, float outerRadius, Color inner, Color outer,
                                  int segments) {
    std::vector<Vertex> vertices;
    for (int segment = 0; segment <= segments; ++segment) {
        // The modulo puts the last spoke exactly on the first, so that rounding at 360 degrees
        // cannot leave a gap.
        const Vector3 spoke =
            DirectionOfYaw(360 * static_cast<float>(segment % segments) / static_cast<float>(segments));
        vertices.push_back({.position = center + spoke * outerRadius, .color = PackColor(outer)});
        vertices.push_back({.position = center + spoke * innerRadius, .color = PackColor(inner)});
    }
    AddGrid(vertices, 2);
    return *this;
}

MeshBuilder& MeshBuilder::AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    constexpr std::uint32_t kUnused = std::numeric_limits<std::uint32_t>::max();
    const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(_transform)));
    const std::size_t start = _indices.size();
    std::vector<std::uint32_t> placed(vertices.size(), kUnused);
    for (const std::uint32_t index : indices) {
        // Each used vertex is copied once per call, on its first use. An index past the vertices
        // makes at() throw.
        if (placed.at(index) == kUnused) {
            placed[index] = static_cast<std::uint32_t>(_vertices.size());
            Vertex& vertex = _vertices.emplace_back(vertices[index]);
            vertex.position = TransformPoint(_transform, vertex.position);
            vertex.normal = Normalized(turnNormal * vertex.normal);
        }
        _indices.push_back(placed[index]);
    }
    // A mirror flips the winding. Reversing the whole run turns each triangle back and otherwise
    // changes only their order: 0 1 2 0 2 3 becomes 3 2 0 2 1 0.
    if (const bool mirrored = glm::determinant(turnNormal) < 0; mirrored)
        std::reverse(_indices.begin() + static_cast<std::ptrdiff_t>(start), _indices.end());
    return *this;
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->Set(std::exchange(_vertices, {}), std::exchange(_indices, {}));
    return mesh;
}

void MeshBuilder::AddGrid(std::span<const Vertex> vertices, std::uint32_t columns) {
    std::vector<std::uint32_t> indices;
    // The bound leaves out the last row and the test below it the last column, which have no cell
    // beyond them: 16 vertices in 4 columns give 9 cells of two triangles.
    for (std::uint32_t corner = 0; corner + columns + 1 < vertices.size(); ++corner) {
        const std::uint32_t above = corner + columns;
        if ((corner + 1) % columns != 0)
            indices.insert(indices.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
    }
    AddTriangles(vertices, indices);
}

} // namespace engine
