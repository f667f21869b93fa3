/*
 * Bakes the running, solid colliders on and below an object into a mesh and makes it the one in
 * use. BuildNavMesh stores the mesh in its surface and then points the shared Navigation system at
 * that surface. Current follows that reference, or falls back to a mesh built from no solids.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

struct Navigation final : System {
    Ref<NavMeshSurface> surface;
    NavMesh nothing{{}, {}};
};

const DataTypes<NavMeshSurface> kDataTypes;

} // namespace

void NavMeshSurface::BuildNavMesh() {
    std::vector<Shape> solids;
    for (const Collider* collider : Owner().GetComponentsInChildren<Collider>()) {
        if (collider->IsRunning() && !collider->IsTrigger() && _layerMask.Contains(collider->Owner().Layer()))
            solids.push_back(collider->WorldShape());
    }
    // If the bake throws, the earlier mesh and the surface in use stay as they were. If it
    // succeeds, this surface's earlier mesh is destroyed, so a reference from Current must not be
    // kept across a bake.
    _mesh = std::make_unique<NavMesh>(solids, _settings);
    Use<Navigation>().surface = this;
}

const NavMesh& NavMeshSurface::Current() {
    const Navigation& navigation = Use<Navigation>();
    return navigation.surface ? *navigation.surface->_mesh : navigation.nothing;
}

void NavMeshSurface::Describe(Fields& fields) {
    fields("layerMask", _layerMask);
    fields("agentRadius", _settings.agentRadius, limits::kLength);
    fields("agentHeight", _settings.agentHeight, limits::kLength);
    fields("stepHeight", _settings.stepHeight, limits::kLength);
    fields("cellSize", _settings.cellSize, limits::kLength);
}

void NavMeshSurface::Validate() const {
    Require(_settings.agentRadius >= 0 && _settings.agentRadius <= 5, "agentRadius", "from 0 to 5");
    Require(_settings.agentHeight >= 0.5f && _settings.agentHeight <= 10, "agentHeight", "from 0.5 to 10");
    Require(_settings.stepHeight >= 0 && _settings.stepHeight < _settings.agentHeight, "stepHeight",
            "from 0 to agentHeight");
    Require(_settings.cellSize >= 0.05f, "cellSize", "at least 0.05");
}

} // namespace engine
