#include "engine/render/MergedGeometry.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"

#include <cmath>
#include <map>
#include <ranges>

namespace engine {
namespace {

const DataTypes<MergedGeometry> kDataTypes;

/// Metres. Smaller patches are culled more closely and cost more draws.
constexpr float kPatchSize = 10;
/// Nothing this low casts a shadow worth drawing.
constexpr float kFloorHeight = 0.06f;
constexpr float kGroundHeight = -0.005f;
/// Cameras look down on the floor, so a triangle that faces down from no higher than this is never seen and casts no
/// shadow: the least y of the unit normal of such a face, and the most y of its corners.
constexpr float kFacingDown = -0.99f;
constexpr float kUnderfootHeight = 0.01f;
/// How far past 1 a colour may be and still be painted into the vertices: what rounding to a byte loses anyway.
constexpr float kPaintableExcess = 0.5f / 255;

/// Only what stands casts shadows. The ground shares patches with the floor, but goes in after it, so that it is drawn
/// last, where little of it is left to shade.
enum class ETier { Standing, Floor, Ground };

/// A square of the ground, or everywhere.
struct Cell {
    bool wide; ///< For triangles wider than a patch, which are seen from most of them anyway.
    int x, z;

    auto operator<=>(const Cell&) const = default;
};

/// What the triangles of one merged mesh have in common.
struct Patch {
    std::size_t material;
    int layer;
    bool casts;
    Cell cell;

    auto operator<=>(const Patch&) const = default;
};

bool IsFixed(const MeshRenderer& renderer) {
    const SceneObject& object = renderer.Owner();
    return renderer.IsRunning() && renderer.HasTriangles() && !dynamic_cast<const SkinnedMeshRenderer*>(&renderer) &&
           !object.GetComponentInParents<Animator>() && !object.GetComponentInParents<Outline>() &&
           std::ranges::all_of(renderer.Materials(), [](const Material& m) { return m.surface == ESurface::Opaque; });
}

/// The colours of the vertices, as the material paints them: `vertexColors` off paints them all in its colour.
std::vector<Vertex> Painted(std::span<const Vertex> vertices, const Material& material) {
    std::vector<Vertex> painted(vertices.begin(), vertices.end());
    for (Vertex& vertex : painted) {
        const auto paint = [&](std::size_t channel, float color) {
            return (material.vertexColors ? static_cast<float>(vertex.color[channel]) / 255 : 1) * color;
        };
        const Color& color = material.color;
        vertex.color = PackColor({paint(0, color.r), paint(1, color.g), paint(2, color.b), paint(3, color.a)});
    }
    return painted;
}

class Merger {
public:
    explicit Merger(SceneObject& root) : _root(root), _worldToRoot(glm::inverse(root.WorldMatrix())) {}

    /// Adds the renderer's triangles of that tier.
    void Add(MeshRenderer& renderer, ETier tier) {
        const RenderItem item = renderer.ToItem();
        const std::vector<Vertex>& vertices = item.mesh->Vertices();
        std::vector<Vector3> places(vertices.size());
        std::ranges::transform(vertices, places.begin(), [&](const Vertex& vertex) {
            return TransformPoint(item.localToWorld, vertex.position);
        });

        const bool mirrored = glm::determinant(glm::mat3(item.localToWorld)) < 0;
        for (std::size_t section = 0; section < item.mesh->Sections().size(); ++section) {
            const auto [first, count] = item.mesh->Sections()[section];
            const bool oneSided = !item.MaterialOf(section).twoSided;
            std::map<Cell, std::vector<std::uint32_t>> shares;
            for (std::uint32_t corner = first; corner + 2 < first + count; corner += 3) {
                const auto triangle = std::span(item.mesh->Indices()).subspan(corner, 3);
                const std::array corners{places[triangle[0]], places[triangle[1]], places[triangle[2]]};
                if (TierOf(corners, renderer.CastsShadows()) == tier && !IsHidden(corners, mirrored, oneSided)) {
                    std::vector<std::uint32_t>& share = shares[CellOf(corners)];
                    share.insert(share.end(), triangle.begin(), triangle.end());
                }
            }
            if (shares.empty())
                continue;

            // Surfaces that differ only in colour share draws once the colour is in their vertices.
            Material material = item.MaterialOf(section);
            std::vector<Vertex> painted;
            if (IsPaintable(material)) {
                painted = Painted(vertices, material);
                material.color = {1, 1, 1, 1};
                material.vertexColors = true;
            }
            Patch patch{IndexOf(std::move(material)), renderer.Owner().Layer(), tier == ETier::Standing, {}};
            for (const auto& [cell, indices] : shares) {
                patch.cell = cell;
                _patches[patch]
                    .SetTransform(_worldToRoot * item.localToWorld)
                    .AddTriangles(painted.empty() ? std::span(vertices) : std::span(painted), indices);
            }
        }
    }

    void Finish() {
        for (auto& [patch, builder] : _patches) {
            SceneObject& object = _root.AddChild("Merged");
            object.SetLayer(patch.layer);
            MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
            renderer.SetMesh(builder.Build());
            renderer.SetMaterial(_materials[patch.material]);
            renderer.SetCastsShadows(patch.casts);
        }
    }

private:
    static ETier TierOf(std::span<const Vector3, 3> corners, bool castsShadows) {
        const float top = std::ranges::max(corners | std::views::transform(&Vector3::y));
        if (top < kGroundHeight)
            return ETier::Ground;
        return castsShadows && top > kFloorHeight ? ETier::Standing : ETier::Floor;
    }

    /// Whether the triangle covers no pixels, or faces away from every camera.
    static bool IsHidden(std::span<const Vector3, 3> corners, bool mirrored, bool oneSided) {
        const Vector3 front = glm::cross(corners[1] - corners[0], corners[2] - corners[0]) * (mirrored ? -1.0f : 1.0f);
        if (front == Vector3(0))
            return true;
        return oneSided && Normalized(front).y < kFacingDown &&
               std::ranges::all_of(corners, [](const Vector3& corner) { return corner.y <= kUnderfootHeight; });
    }

    static Cell CellOf(std::span<const Vector3, 3> corners) {
        const Vector3 low = glm::min(corners[0], glm::min(corners[1], corners[2]));
        const Vector3 high = glm::max(corners[0], glm::max(corners[1], corners[2]));
        if (std::max(high.x - low.x, high.z - low.z) > kPatchSize)
            return {.wide = true, .x = 0, .z = 0};
        const glm::ivec3 cell(glm::floor((corners[0] + corners[1] + corners[2]) / (3 * kPatchSize)));
        return {.wide = false, .x = cell.x, .z = cell.z};
    }

    /// Whether painting the material's colour into the vertices would show the same.
    static bool IsPaintable(const Material& material) {
        const Color& color = material.color;
        return std::ranges::all_of(std::array{color.r, color.g, color.b, color.a},
                                   [](float channel) { return channel >= 0 && channel <= 1 + kPaintableExcess; }) &&
               (color != Color{1, 1, 1, 1} || !material.vertexColors);
    }

    std::size_t IndexOf(Material material) {
        material.name.clear();
        const auto index = static_cast<std::size_t>(std::ranges::find(_materials, material) - _materials.begin());
        if (index == _materials.size())
            _materials.push_back(std::move(material));
        return index;
    }

    SceneObject& _root;
    Matrix4 _worldToRoot;
    std::vector<Material> _materials;
    std::map<Patch, MeshBuilder> _patches;
};

} // namespace

void MergedGeometry::Start() {
    if (!Use<Graphics>().HasDevice())
        return;
    std::vector<MeshRenderer*> fixed = Owner().GetComponentsInChildren<MeshRenderer>();
    std::erase_if(fixed, [](const MeshRenderer* renderer) { return !IsFixed(*renderer); });
    Merger merger(Owner());
    // Within a patch, triangles are drawn in the order that they were added.
    for (const ETier tier : {ETier::Standing, ETier::Floor, ETier::Ground})
        for (MeshRenderer* renderer : fixed)
            merger.Add(*renderer, tier);
    for (MeshRenderer* renderer : fixed) {
        _pieces.push_back(renderer->WorldBounds());
        renderer->SetEnabled(false);
    }
    merger.Finish();
}

} // namespace engine
