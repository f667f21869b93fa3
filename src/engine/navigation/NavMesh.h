#pragma once

#include "engine/navigation/NavMeshPath.h"
#include "engine/physics/Shape.h"

#include <memory>
#include <optional>
#include <span>

namespace engine {

/// Who is to walk a navigation mesh, and how finely it is baked. All in metres.
struct NavMeshSettings {
    float agentRadius = 0.3f; ///< Kept from obstacles, rounded up to whole cells. Too large closes doorways.
    float agentHeight = 1.5f; ///< Anything lower overhead blocks the way.
    float stepHeight = 0.15f; ///< Anything lower is walked over.
    float cellSize = 0.15f; ///< Halving it makes the bake four times as slow.
};

/// The walkable surface of a set of solids: baked by Recast, searched by Detour.
class NavMesh {
public:
    /// Round solids count as their boxes. With nothing to walk on, every query fails. Throws on unusable settings.
    NavMesh(std::span<const Shape> solids, const NavMeshSettings& settings);
    ~NavMesh();

    /// The nearest point of the mesh, when there is one within `maxDistance`.
    std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance) const;

    void CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) const;

private:
    struct Detour;
    std::unique_ptr<Detour> _detour;
};

} // namespace engine
