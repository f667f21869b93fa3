#pragma once

#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

/// Puts a vertex-coloured mesh together from simple shapes, for walls, floors and zones.
class MeshBuilder {
public:
    /// Places everything added from now on.
    MeshBuilder& SetTransform(const Matrix4& transform);

    /// A flat convex polygon, clockwise as seen from its front.
    MeshBuilder& AddPolygon(std::span<const Vector3> corners, Color color);
    MeshBuilder& AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color);
    /// A rectangle of x and z that faces up.
    MeshBuilder& AddFloor(const Rect& area, float height, Color color);
    /// A box whose edges are rounded off over `bevel` metres: 12 triangles without, 108 with.
    MeshBuilder& AddBox(const Bounds& box, Color color, float bevel = 0);
    /// A ring that faces up, shading from its inner edge to its outer one. An inner radius of 0 makes a disc.
    MeshBuilder& AddRing(Vector3 center, float innerRadius, float outerRadius, Color inner, Color outer,
                         int segments = 48);
    /// Any triangles; only the vertices that they use are kept.
    MeshBuilder& AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);

    bool Empty() const { return _indices.empty(); }
    /// Hands over what was added and starts afresh.
    std::shared_ptr<Mesh> Build(std::string name = {});

private:
    /// A sheet of rows of `columns` vertices; it faces the eye when rows run right and follow each other upwards.
    void AddGrid(std::span<const Vertex> vertices, std::uint32_t columns);

    Matrix4 _transform{1};
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

} // namespace engine
