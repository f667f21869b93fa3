#include "engine/render/MergedGeometry.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"

#include <cmath>
#include <map>

namespace engine {
namespace {

const DataTypes<MergedGeometry> kDataTypes;

/// Metres. Smaller patches are culled more closely and cost more draws.
constexpr float kPatchSize = 14;
/// Nothing this low casts a shadow worth drawing.
constexpr float kFloorHeight = 0.06f;
constexpr float kGroundHeight = -0.005f;

/// Kept apart so that the low ones cast no shadow, and can be drawn last, where little of them is left to shade.
enum class ETier { Ground, Floor, Standing };

/// What the triangles of one merged mesh have in common.
struct Patch {
    std::size_t material;
    int layer;
    ETier tier;
    int x, z;

    auto operator<=>(const Patch&) const = default;
};

bool IsFixed(const MeshRenderer& renderer) {
    const SceneObject& object = renderer.Owner();
    return renderer.IsRunning() && renderer.HasTriangles() && !dynamic_cast<const SkinnedMeshRenderer*>(&renderer) &&
           !object.GetComponentInParents<Animator>() && !object.GetComponentInParents<Outline>() &&
           std::ranges::all_of(renderer.Materials(), [](const Material& m) { return m.surface == ESurface::Opaque; });
}

class Merger {
public:
    explicit Merger(SceneObject& root) : _root(root), _worldToRoot(glm::inverse(root.WorldMatrix())) {}

    void Add(MeshRenderer& renderer) {
        const RenderItem item = renderer.ToItem();
        const std::vector<Vertex>& vertices = item.mesh->Vertices();
        std::vector<Vector3> places(vertices.size());
        std::ranges::transform(vertices, places.begin(), [&](const Vertex& vertex) {
            return TransformPoint(item.localToWorld, vertex.position);
        });

        std::map<Patch, std::vector<std::uint32_t>> shares;
        for (std::size_t section = 0; section < item.mesh->Sections().size(); ++section) {
            const auto [first, count] = item.mesh->Sections()[section];
            const std::size_t material = IndexOf(item.MaterialOf(section));
            for (std::uint32_t corner = first; corner + 2 < first + count; corner += 3) {
                const auto triangle = std::span(item.mesh->Indices()).subspan(corner, 3);
                const Vector3 &a = places[triangle[0]], &b = places[triangle[1]], &c = places[triangle[2]];
                const glm::ivec3 cell(glm::floor((a + b + c) / (3 * kPatchSize)));
                const ETier tier = TierOf(std::max({a.y, b.y, c.y}), renderer.CastsShadows());
                std::vector<std::uint32_t>& share = shares[{material, renderer.Owner().Layer(), tier, cell.x, cell.z}];
                share.insert(share.end(), triangle.begin(), triangle.end());
            }
        }
        for (const auto& [patch, indices] : shares)
            _patches[patch].SetTransform(_worldToRoot * item.localToWorld).AddTriangles(vertices, indices);
    }

    void Finish() {
        for (auto& [patch, builder] : _patches) {
            SceneObject& object = _root.AddChild("Merged");
            object.SetLayer(patch.layer);
            MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
            renderer.SetMesh(builder.Build());
            renderer.SetMaterial(_materials[patch.material]);
            renderer.SetCastsShadows(patch.tier == ETier::Standing);
        }
    }

private:
    static ETier TierOf(float top, bool castsShadows) {
        if (top < kGroundHeight)
            return ETier::Ground;
        return castsShadows && top > kFloorHeight ? ETier::Standing : ETier::Floor;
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
    Merger merger(Owner());
    for (MeshRenderer* renderer : Owner().GetComponentsInChildren<MeshRenderer>()) {
        if (IsFixed(*renderer)) {
            merger.Add(*renderer);
            renderer->SetEnabled(false);
        }
    }
    merger.Finish();
}

} // namespace engine
